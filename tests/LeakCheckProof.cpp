// Leaks on purpose from inside a Qt event handler, the way a leak in our own
// window code would: the lost block's stack runs through libQt6Core's event
// dispatch. The leak check must report it, so this program must fail in a
// sanitizer build (ctest expects that). A suppression file that names whole
// Qt libraries would hide it and turn that expectation red.

#include <QCoreApplication>
#include <QTimer>

namespace {

// volatile: the compiler must neither drop the allocation nor keep a copy of its address.
char* volatile lastBlock = nullptr;

[[gnu::noinline]] void LeakOnPurposeFromATimer()
{
    for (int i = 0; i < 4; ++i)
        lastBlock = new char[48];
    lastBlock = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] { LeakOnPurposeFromATimer(); });
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
