#pragma once
// The computer's own position (a tablet in the garden) through Qt Positioning: one position
// record with its text form, and the object that follows the system's position source.
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QString>
#include <cmath>
#include <functional>
#include <limits>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

struct tMyLocationData {
    double Latitude = std::numeric_limits<double>::quiet_NaN();
    double Longitude = std::numeric_limits<double>::quiet_NaN();
    double Altitude = 0;
    double ErrorRadius = 1000;
    double AltitudeError = 1000;
    QDateTime TimeStamp;  // invalid when the report had none

    // The empty value: no position, altitude 0, errors 1000 m, no time.
    void Clear() { *this = tMyLocationData(); }
    // A position is there when neither latitude nor longitude is NaN.
    bool IsSet() const { return !std::isnan(Latitude) && !std::isnan(Longitude); }
    // "50.0755381 N, 14.4378005 W" with the user's decimal separator; digits clamped to 0..16.
    static QString FormatLocation(double aLatitude, double aLongitude, int aDecimalDigits);
    static QString FormatLocation(const tMyLocationData &aLocation, int aDecimalDigits) {
        return FormatLocation(aLocation.Latitude, aLocation.Longitude, aDecimalDigits);
    }
    QString FormatLocation(int aDecimalDigits) const { return FormatLocation(*this, aDecimalDigits); }
};

// States of the position reports, with the numbers the program keeps.
enum : uint16_t {
    kPolohaNepodporovana = 0,
    kPolohaChyba = 1,
    kPolohaPristupOdepren = 2,
    kPolohaInicializace = 3,
    kPolohaBezi = 4,
    kPolohaNeodpovida = 5,      // the source gave no position within the limit

    kPolohaZadnyStav = 0xFFFF,  // before any report
};

class tMyLocationObject : public QObject {
    Q_OBJECT
public:
    // Makes the position source for Start; the system's default source when not given.
    using tTvorbaZdroje = std::function<QGeoPositionInfoSource *(QObject *rodic)>;

    explicit tMyLocationObject(QObject *parent = nullptr);
    ~tMyLocationObject() override;

    bool Active() const { return fZdroj != nullptr; }
    void SetActive(bool aktivni);
    tMyLocationData LastLocation() const { return FLastCoords; }
    uint16_t LastStatus() const { return FLastStatus; }
    uint32_t ReportInterval() const { return FReportInterval; }

    // Starts following the position. Without a position source on the system it fails
    // quietly: nothing is used, Active stays false and the status becomes "not supported".
    void Start();
    void Stop();

    void NastavTvorbuZdroje(tTvorbaZdroje tvorba) { fTvorbaZdroje = std::move(tvorba); }
    // How long a started source may stay silent before its first position: then the status
    // becomes kPolohaNeodpovida (the user is told, the following stops).
    static constexpr int kLimitPrvniPolohyMs = 60000;
    void NastavLimitPrvniPolohy(int ms) { fLimitPrvniPolohyMs = ms; }

    std::function<void(tMyLocationObject *sender, const tMyLocationData &aLastCoords,
                       const tMyLocationData &aNewLocation)>
        OnLocationChanged;
    std::function<void(tMyLocationObject *sender, uint16_t aNewStatus)> OnLocationStatusChanged;

private:
    void PolohaZmenena(const QGeoPositionInfo &info);
    void ZmenStav(uint16_t stav);

    QGeoPositionInfoSource *fZdroj = nullptr;
    tMyLocationData FLastCoords;
    uint16_t FLastStatus = kPolohaZadnyStav;
    uint32_t FReportInterval = 0;
    tTvorbaZdroje fTvorbaZdroje;
    QTimer *fCekaniNaPolohu = nullptr;
    int fLimitPrvniPolohyMs = kLimitPrvniPolohyMs;
};
