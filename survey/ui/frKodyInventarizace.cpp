#include "survey/ui/frKodyInventarizace.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include "survey/Inventarizace.h"

void tKodCombo::showPopup() {
    int sirka = width();
    const QFontMetrics fm(font());
    for (int i = 0; i < count(); ++i) sirka = std::max(sirka, fm.horizontalAdvance(itemText(i)));
    sirka += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    view()->setMinimumWidth(sirka);
    QComboBox::showPopup();
}

void tKodCombo::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Delete) {
        setCurrentIndex(-1);
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

TfrKodInventarizace::TfrKodInventarizace(QWidget *AOwner, const QString &popisek, const QString &jmenoCombo,
                                         const QStringList &polozky)
    : QWidget(AOwner), fPopisek(new QLabel(popisek, this)), fCombo(new tKodCombo(this)) {
    fCombo->setObjectName(jmenoCombo);
    fCombo->setEditable(false);
    fCombo->setMaxVisibleItems(20);
    fCombo->addItems(polozky);
    fCombo->setCurrentIndex(-1);
    fPopisek->setBuddy(fCombo);
    fPopisek->move(0, 3);
    fCombo->setGeometry(168, 0, 225, 21);
    setFixedSize(393, 21);
}

void TfrKodInventarizace::Nastav(int aHodnota) {
    fCombo->setCurrentIndex(aHodnota >= 0 && aHodnota < fCombo->count() ? aHodnota : -1);
}

namespace {

QStringList Polozky(void (TdmInventarizace::*dej)(QStringList *, bool) const) {
    QStringList s;
    (dmInventarizace().*dej)(&s, true);
    return s;
}

}  // namespace

TfrFyziologickeStari::TfrFyziologickeStari(QWidget *AOwner)
    : TfrKodInventarizace(AOwner, QStringLiteral("Fyziologické stáří:"), QStringLiteral("eFyziologickeStari"),
                          Polozky(&TdmInventarizace::DejFyziologickeStariSeznam)) {}

TfrZdravotniStav::TfrZdravotniStav(QWidget *AOwner)
    : TfrKodInventarizace(AOwner, QStringLiteral("Zdravotní stav:"), QStringLiteral("eZdravotniStav"),
                          Polozky(&TdmInventarizace::DejZdravotniStavSeznam)) {}

TfrFunkcniVyznam::TfrFunkcniVyznam(QWidget *AOwner)
    : TfrKodInventarizace(AOwner, QStringLiteral("Funkční význam:"), QStringLiteral("eFunkcniVyznam"),
                          Polozky(&TdmInventarizace::DejFunkcniVyznamSeznam)) {}

TfrEstetickyVyznam::TfrEstetickyVyznam(QWidget *AOwner)
    : TfrKodInventarizace(AOwner, QStringLiteral("Estetický význam:"), QStringLiteral("eEstetickyVyznam"),
                          Polozky(&TdmInventarizace::DejEstetickyVyznamSeznam)) {}

TfrNalehavostZasahu::TfrNalehavostZasahu(QWidget *AOwner)
    : TfrKodInventarizace(AOwner, QStringLiteral("Naléhavost zásahu:"), QStringLiteral("eNalehavostZasahu"),
                          Polozky(&TdmInventarizace::DejNalehavostZasahuSeznam)) {}
