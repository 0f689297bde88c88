/*
 * Follows the system's position source and turns each report into a tMyLocationData record. Start
 * creates the source, connects its signals and starts a one-shot timer for the first position;
 * reports then pass through PolohaZmenena, which stores the record, updates the status and calls
 * OnLocationChanged. fZdroj doubles as the active flag; Stop clears it and deletes the source,
 * while the last position and status remain readable.
 */
#include "exchange/geodesy/Poloha.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QLocale>
#include <algorithm>

QString tMyLocationData::FormatLocation(double aLatitude, double aLongitude, int aDecimalDigits) {
    const int d = std::clamp(aDecimalDigits, 0, 16);
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("%1 %2, %3 %4")
        .arg(loc.toString(std::fabs(aLatitude), 'f', d), aLatitude >= 0 ? QStringLiteral("N") : QStringLiteral("S"),
             loc.toString(std::fabs(aLongitude), 'f', d), aLongitude >= 0 ? QStringLiteral("E") : QStringLiteral("W"));
}

tMyLocationObject::tMyLocationObject(QObject *parent) : QObject(parent), fCekaniNaPolohu(new QTimer(this)) {
    // A source that starts but never sends a position (no fix, a receiver unplugged) would
    // leave the switch on with an empty position and no word.
    fCekaniNaPolohu->setSingleShot(true);
    connect(fCekaniNaPolohu, &QTimer::timeout, this, [this] {
        if (fZdroj && !FLastCoords.IsSet()) ZmenStav(kPolohaNeodpovida);
    });
}

tMyLocationObject::~tMyLocationObject() { Stop(); }

void tMyLocationObject::SetActive(bool aktivni) {
    if (aktivni == Active()) return;
    if (aktivni) Start();
    else Stop();
}

void tMyLocationObject::Start() {
    // Calling Start while active replaces the source, so two never report at once.
    Stop();
    QGeoPositionInfoSource *zdroj =
        fTvorbaZdroje ? fTvorbaZdroje(this) : QGeoPositionInfoSource::createDefaultSource(this);
    if (!zdroj) {
        ZmenStav(kPolohaNepodporovana);
        return;
    }
    fZdroj = zdroj;
    fZdroj->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
    fZdroj->setUpdateInterval(500);
    connect(fZdroj, &QGeoPositionInfoSource::positionUpdated, this, &tMyLocationObject::PolohaZmenena);
    connect(fZdroj, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error chyba) {
        ZmenStav(chyba == QGeoPositionInfoSource::AccessError ? kPolohaPristupOdepren : kPolohaChyba);
    });
    // Set before startUpdates, so that an error or a position reported during that call is not
    // overwritten by this state.
    ZmenStav(kPolohaInicializace);
    fZdroj->startUpdates();
    if (fZdroj) fCekaniNaPolohu->start(fLimitPrvniPolohyMs);
    FReportInterval = uint32_t(std::max(fZdroj->updateInterval(), 0));
}

void tMyLocationObject::Stop() {
    fCekaniNaPolohu->stop();
    if (!fZdroj) return;
    QGeoPositionInfoSource *z = fZdroj;
    // Cleared before stopUpdates, so code reached from a signal during the shutdown sees the
    // object as inactive and a nested Stop returns early.
    fZdroj = nullptr;
    z->stopUpdates();
    z->disconnect(this);
    delete z;
}

void tMyLocationObject::PolohaZmenena(const QGeoPositionInfo &info) {
    const tMyLocationData predchozi = FLastCoords;
    tMyLocationData nova;
    // Parts absent from a report become NaN, not the record's defaults of altitude 0 and error
    // 1000, so a handler must be ready for NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    nova.TimeStamp = info.timestamp();
    const QGeoCoordinate c = info.coordinate();
    nova.Latitude = c.isValid() ? c.latitude() : nan;
    nova.Longitude = c.isValid() ? c.longitude() : nan;
    nova.Altitude = c.type() == QGeoCoordinate::Coordinate3D ? c.altitude() : nan;
    nova.ErrorRadius = info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                           ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
                           : nan;
    nova.AltitudeError =
        info.hasAttribute(QGeoPositionInfo::VerticalAccuracy) ? info.attribute(QGeoPositionInfo::VerticalAccuracy) : nan;
    FLastCoords = nova;
    // A report without valid coordinates does not end the wait for the first position.
    if (nova.IsSet()) fCekaniNaPolohu->stop();
    if (FLastStatus != kPolohaBezi) ZmenStav(kPolohaBezi);
    if (OnLocationChanged) OnLocationChanged(this, predchozi, nova);
}

void tMyLocationObject::ZmenStav(uint16_t stav) {
    // Stored before the call, so a handler that asks LastStatus gets the new state.
    FLastStatus = stav;
    if (OnLocationStatusChanged) OnLocationStatusChanged(this, stav);
}
