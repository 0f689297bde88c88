#pragma once
// The GPS position of a surveyed plant typed in degrees (decimal, or with minutes and seconds
// and the hemisphere letter), pasted from the clipboard, and shown on a web map.
#include <QWidget>
#include <optional>

class QAction;
class QLineEdit;

// A record with named floating-point fields, such as the current row of a table, whose two
// fields the GPS frame shows and writes back. A field the record does not have is skipped;
// a null field has no value.
class IZaznamSPoli {
public:
    virtual ~IZaznamSPoli() = default;
    virtual bool MaPole(const QString &aNazev) const = 0;
    virtual std::optional<double> Hodnota(const QString &aNazev) const = 0;
    virtual void NastavHodnotu(const QString &aNazev, std::optional<double> aHodnota) = 0;
};

class TfrGpsFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrGpsFrame(QWidget *parent = nullptr);
    // "N 50°5'12.30"" style; latitude uses N/S, longitude E/W.
    static QString FormatujStupne(double stupne, bool sirka);
    // Reads decimal degrees or degrees, minutes and seconds with an optional hemisphere
    // letter (S and W negative); raises ExChybnaHodnota on anything else or out of range.
    static double CtiStupne(const QString &text, bool sirka);
    // The edit's value (0 when empty); a bad text focuses the edit and raises.
    double Cti(QLineEdit *edit) const;

    // Fills the edits that are not read-only from a text in the clipboard; an unreadable
    // text shows the parser's message and changes nothing.
    void VlozGps();
    // Opens the position typed in the first (1) or second (2) web map service.
    void UkazNaMape(int aSluzba);

    // Degrees and decimal minutes with the hemisphere letter: "50° 5.2050' N".
    static QString FormatujStupneAMinuty(double stupne, bool sirka);
    // Shows the two fields of aZdroj in degrees and decimal minutes; when either is missing or
    // null both edits are cleared. Nothing happens without a record.
    void NastavPodleDatasetu(const IZaznamSPoli *aZdroj, const QString &aNazevPoleSirka,
                             const QString &aNazevPoleDelka);
    // Writes the edits back: an emptied edit nulls its field, a changed one sets it, and a
    // field whose value the edit still shows (to the shown precision) keeps its own digits.
    // A text that is no position raises ExChybnaHodnota before either field changes.
    void ZapisDoDatasetu(IZaznamSPoli *aCil, const QString &aNazevPoleSirka, const QString &aNazevPoleDelka) const;

    QLineEdit *eGpsSirka, *eGpsDelka;
    QAction *aGpsVlozit, *aGpsUkazatMapy, *aGpsUkazatGoogle;
};
