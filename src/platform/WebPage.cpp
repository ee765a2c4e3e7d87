#include "WebPage.h"

#include <QDesktopServices>
#include <QUrl>

namespace tarnwick {

bool TWebPage::Open()
{
    // StrictMode: the constant must parse as it stands; a typo here should fail
    // loudly in the tests rather than be "repaired" into another address.
    const QUrl url(Address(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace tarnwick
