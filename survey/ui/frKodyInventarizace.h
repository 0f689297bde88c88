#pragma once
// The small frames through which the plant and intervention dialogs pick a survey code: a
// label and a drop-down list whose item index is the stored code (item 0 is "-").
#include <QComboBox>
#include <QWidget>

class QLabel;

// The drop-down list of a code frame: Delete clears the choice, and the opened list is
// wide enough for its longest text.
class tKodCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

class TfrKodInventarizace : public QWidget {
    Q_OBJECT
public:
    // Selects item aHodnota when it exists, otherwise nothing (callers pass -1 when the
    // selected elements disagree).
    void Nastav(int aHodnota);
    // The stored code chosen (0 = "-"), -1 when nothing is chosen.
    int AktHodnota() const { return fCombo->currentIndex(); }
    // Only a filled frame writes its code back.
    bool JeVyplneno() const { return AktHodnota() >= 0; }

    QLabel *Popisek() const { return fPopisek; }
    QComboBox *Combo() const { return fCombo; }

protected:
    TfrKodInventarizace(QWidget *AOwner, const QString &popisek, const QString &jmenoCombo,
                        const QStringList &polozky);

private:
    QLabel *fPopisek;
    tKodCombo *fCombo;
};

class TfrFyziologickeStari : public TfrKodInventarizace {
    Q_OBJECT
public:
    explicit TfrFyziologickeStari(QWidget *AOwner = nullptr);
};

class TfrZdravotniStav : public TfrKodInventarizace {
    Q_OBJECT
public:
    explicit TfrZdravotniStav(QWidget *AOwner = nullptr);
};

class TfrFunkcniVyznam : public TfrKodInventarizace {
    Q_OBJECT
public:
    explicit TfrFunkcniVyznam(QWidget *AOwner = nullptr);
};

class TfrEstetickyVyznam : public TfrKodInventarizace {
    Q_OBJECT
public:
    explicit TfrEstetickyVyznam(QWidget *AOwner = nullptr);
};

class TfrNalehavostZasahu : public TfrKodInventarizace {
    Q_OBJECT
public:
    explicit TfrNalehavostZasahu(QWidget *AOwner = nullptr);
};
