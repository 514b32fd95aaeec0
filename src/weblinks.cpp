// The window's web links: every address for the browser goes through the system opener.
#include "velmorin.h"

#include "mapsearch.h"
#include "platform.h"
#include "serviceaddresses.h"

#include <QStatusBar>

namespace {

// Opens one of the fixed service sites as given, without a map search, and shows statusText for
// three seconds.
void openSite(Velmorin *window, ServiceAddresses::Kind site, const QString &statusText)
{
    window->openWebSite(ServiceAddresses::base(site).toString(), false);
    window->statusBar()->showMessage(statusText, 3000);
}

}

void Velmorin::openWebSite(const QString &url, bool isUseGoogleMap)
{
    // An empty url opens nothing, not even a map search.
    if (url.isEmpty())
        return;
    // With isUseGoogleMap, the text is a place to look up and is passed to MapSearch with the map
    // service's base address; otherwise it is opened as it stands.
    Platform::openUrl(isUseGoogleMap
                          ? MapSearch::address(ServiceAddresses::base(ServiceAddresses::mapSearchService), url)
                          : url);
}

void Velmorin::on_actionTellavon_Website_triggered()
{
    openSite(this, ServiceAddresses::serviceHomePage, tr("open Tellavon Website"));
}

void Velmorin::on_actionVisit_DXR_Website_triggered()
{
    openSite(this, ServiceAddresses::broadcasterSite, tr("open DXR Website"));
}

void Velmorin::on_actionMVRC_Website_triggered()
{
    openSite(this, ServiceAddresses::conferenceSite, tr("open MVRC Website"));
}
