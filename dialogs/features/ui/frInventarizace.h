#pragma once
// The GPS position of a surveyed plant typed in degrees (decimal, or with minutes and seconds
// and the hemisphere letter), pasted from the clipboard, and shown on a web map.
#include <QWidget>

class QAction;
class QLineEdit;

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

    QLineEdit *eGpsSirka, *eGpsDelka;
    QAction *aGpsVlozit, *aGpsUkazatMapy, *aGpsUkazatGoogle;
};
