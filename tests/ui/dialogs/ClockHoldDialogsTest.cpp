// The clock hold around the window's dialogs: every dialog reaches the dialogs
// given, held while it is up; a dialog opened from another keeps the hold,
// and only the last one to close lets the clock go on.

#include "dialogs/ClockHoldDialogs.h"
#include "FakeWindowDialogs.h"

#include <QTest>

#include <functional>

using namespace tarnwick;

namespace {

// One row of the table: how to open a dialog and how to read from the fake how often it was
// opened. Open takes the interface, so a row can be run on the clock-holding wrapper while Count
// looks at the fake behind it.
struct TDialogCall {
    const char* Name;
    std::function<void(TWindowDialogs&)> Open;
    std::function<int(const TFakeWindowDialogs&)> Count;
};

// Each call of TWindowDialogs that opens a dialog, and how the fake counts it.
const std::vector<TDialogCall>& Calls()
{
    // The lambdas capture nothing, so one table built on first use serves any number of fakes. A
    // dialog added to TWindowDialogs needs a row here, or the hold around it goes untested.
    static const std::vector<TDialogCall> calls = {
        {"setup", [](TWindowDialogs& d) { d.AskSettings({}); },
         [](const TFakeWindowDialogs& f) { return int(f.SettingsAsked.size()); }},
        {"deal number", [](TWindowDialogs& d) { d.AskDealNumber(7); },
         [](const TFakeWindowDialogs& f) { return int(f.DealNumbersOffered.size()); }},
        {"deck pattern", [](TWindowDialogs& d) { d.AskDeckPattern({}); },
         [](const TFakeWindowDialogs& f) { return int(f.PatternsOffered.size()); }},
        {"statistics", [](TWindowDialogs& d) { d.ShowStatistics({}, true); },
         [](const TFakeWindowDialogs& f) { return int(f.StatisticsShown.size()); }},
        {"review", [](TWindowDialogs& d) { d.ShowReview({}); },
         [](const TFakeWindowDialogs& f) { return int(f.ReviewsShown.size()); }},
        {"abandon question", [](TWindowDialogs& d) { d.AskAbandonGame(); },
         [](const TFakeWindowDialogs& f) { return f.iAbandonQuestions; }},
        {"resume question", [](TWindowDialogs& d) { d.AskResumeGame({}); },
         [](const TFakeWindowDialogs& f) { return int(f.ResumeOffers.size()); }},
        {"message",
         [](TWindowDialogs& d) { d.ShowMessage(TWindowDialogs::TMessageKind::Warning, QStringLiteral("x")); },
         [](const TFakeWindowDialogs& f) { return int(f.Messages.size()); }},
        {"web address", [](TWindowDialogs& d) { d.ShowWebAddress(QStringLiteral("x")); },
         [](const TFakeWindowDialogs& f) { return int(f.WebAddresses.size()); }},
        {"rule dialog", [](TWindowDialogs& d) { d.ShowRuleDialog(TRuleDialog::KnockingRules, QStringLiteral("x")); },
         [](const TFakeWindowDialogs& f) { return int(f.RuleDialogs.size()); }},
        {"tutorial", [](TWindowDialogs& d) { d.ShowTutorial(true); },
         [](const TFakeWindowDialogs& f) { return f.iTutorials; }},
        {"keyboard help", [](TWindowDialogs& d) { d.ShowKeyboardHelp(); },
         [](const TFakeWindowDialogs& f) { return f.iKeyboardHelps; }},
    };
    return calls;
}

} // namespace

// The fake stands in for the real dialogs and runs its WhileOpen hook while a dialog counts as
// open, which is where the tests can look at the hold.
class ClockHoldDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void every_dialog_is_opened_held_and_released_once();
    void a_dialog_opened_from_another_keeps_the_hold();
    void new_card_pictures_are_passed_on_without_a_hold();
};

void ClockHoldDialogsTest::every_dialog_is_opened_held_and_released_once()
{
    for (const TDialogCall& call : Calls()) {
        // Each row gets a new fake and a new wrapper, so the counts must be exactly 1 and a hold
        // left behind by one dialog can't be mistaken for the next one's.
        TFakeWindowDialogs fake;
        TClockHoldDialogs held(fake);
        int released = 0;
        held.SetReleased([&] { ++released; });
        bool heldWhileOpen = false;
        fake.WhileOpen = [&] { heldWhileOpen = held.Holding(); };
        call.Open(held);
        QVERIFY2(call.Count(fake) == 1, call.Name);
        QVERIFY2(heldWhileOpen, call.Name);
        QVERIFY2(!held.Holding(), call.Name);
        // Holding() being false is not enough: the callback must have run as well, and just once.
        QVERIFY2(released == 1, call.Name);
    }
}

void ClockHoldDialogsTest::a_dialog_opened_from_another_keeps_the_hold()
{
    TFakeWindowDialogs fake;
    TClockHoldDialogs held(fake);
    int released = 0;
    held.SetReleased([&] { ++released; });
    bool heldAfterInner = false;
    // The tutorial's button opens the table of hands over it.
    fake.WhileOpen = [&] {
        // The hook runs for the inner dialog too, and the check for an empty RuleDialogs keeps it
        // from opening further ones without end.
        if (fake.iTutorials == 1 && fake.RuleDialogs.empty()) {
            held.ShowRuleDialog(TRuleDialog::NoValidHands, QStringLiteral("Tarnwick Information"));
            // Read after the inner dialog has returned while the tutorial is still up. A plain
            // flag cleared at each close would already be false here.
            heldAfterInner = held.Holding();
        }
    };
    held.ShowTutorial(true);
    QCOMPARE(fake.RuleDialogs.size(), std::size_t(1));
    QVERIFY(heldAfterInner);
    // Two dialogs have closed but there is one release, that of the outer one.
    QCOMPARE(released, 1);

    // The dialogs given later are the ones opened.
    TFakeWindowDialogs other;
    held.SetDialogs(other);
    held.ShowKeyboardHelp();
    QCOMPARE(other.iKeyboardHelps, 1);
    QCOMPARE(fake.iKeyboardHelps, 0);
    // The callback set at the start stays in force across SetDialogs(), so the count goes on from
    // 1 to 2.
    QCOMPARE(released, 2);
}

void ClockHoldDialogsTest::new_card_pictures_are_passed_on_without_a_hold()
{
    TFakeWindowDialogs fake;
    TClockHoldDialogs held(fake);
    int released = 0;
    held.SetReleased([&] { ++released; });
    held.CardPicturesChanged({});
    QCOMPARE(fake.iCardPictureChanges, 1);
    // No dialog opens here, so a release would be one without a hold before it.
    QCOMPARE(released, 0);
}

QTEST_MAIN(ClockHoldDialogsTest)
#include "ClockHoldDialogsTest.moc"
