// Writes a picture of each rule dialog, its examples drawn from the game's card
// pictures, for a person to look at:
//   tarnwick_rule_sheets <output directory> [dpr]
// Not a test: whether the text fits and the cards look sharp is for eyes to judge.

#include "art/CardArt.h"
#include "dialogs/RuleForms.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

using namespace tarnwick;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarnwick_rule_sheets <output directory> [dpr]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const qreal dpr = argc > 2 ? std::atof(argv[2]) : 1.0;
    if (!out.exists() || dpr <= 0) {
        std::fprintf(stderr, "no such directory, or a bad pixel ratio\n");
        return 2;
    }

    TCardArt art(dpr);
    TImageList cards;
    art.BuildCardFaceImages(cards, 496, 529);
    TRuleForms forms(nullptr);
    forms.DrawRuleExamples(cards);
    for (const TRuleDialog dialog : {TRuleDialog::NoValidHands, TRuleDialog::InvalidHand, TRuleDialog::HandMustConnect,
                                     TRuleDialog::CardTwice, TRuleDialog::KnockingRules}) {
        TRuleForm* form = forms.Form(dialog);
        const QString file = out.filePath(QString::fromLatin1(RuleDialogClassName(dialog)) + QStringLiteral(".png"));
        if (!form->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        delete form;
    }
    return 0;
}
