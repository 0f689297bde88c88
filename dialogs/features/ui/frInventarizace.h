#pragma once
// The survey frames of the plant dialogs: a tree's interventions as an editable table, and
// the GPS position typed in degrees (decimal, or with minutes and seconds and the
// hemisphere letter).
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;
class tRostlinaInventarizaceZasahy;

class TfrZasahyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrZasahyFrame(QWidget *parent = nullptr);
    void Nastav(const tRostlinaInventarizaceZasahy &zasahy);
    // The rows with an intervention chosen, in table order.
    void DejData(tRostlinaInventarizaceZasahy &zasahy) const;
    // Appends a row (intervention code, urgency code, note).
    void PridejRadek(int kod, int nalehavost, const QString &poznamka);

    QTableWidget *Tabulka;
    QPushButton *bPridat, *bOdebrat;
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

    QLineEdit *eGpsSirka, *eGpsDelka;
};
