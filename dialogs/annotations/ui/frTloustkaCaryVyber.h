#pragma once
// The line-width picker: a drop-down list of the 13 width codes (0 the hairline) as they
// print at a drawing scale. Delete clears the choice.
#include <QWidget>

class QComboBox;
class QLabel;

class TfrTloustkaCary : public QWidget {
    Q_OBJECT
public:
    explicit TfrTloustkaCary(QWidget *parent = nullptr);

    // Selects the width code when it is a valid index, else nothing; the list stays the one
    // of scale 100.
    void Nastav(int32_t aHodnota, double aMeritko);
    int32_t AktHodnota() const;
    bool JeVyplneno() const { return AktHodnota() >= 0; }

    // The 13 texts of the width codes at a scale, and the label of the list.
    static QStringList TextyTloustek(double meritko);
    static QString TextPopisku(double meritko);

    QLabel *lTloustkaCary = nullptr;
    QComboBox *eTloustkaCary = nullptr;
    double fMeritko = 100;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};
