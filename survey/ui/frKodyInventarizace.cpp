#include "survey/ui/frKodyInventarizace.h"

#include <algorithm>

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

namespace {

struct tPopisRamce {
    const char16_t *popisek;
    const char *jmenoCombo;
    void (TdmInventarizace::*dejSeznam)(QStringList *, bool) const;
};

// In the order of TfrKodInventarizace::tDruh.
const tPopisRamce kRamce[] = {
    {u"Fyziologické stáří:", "eFyziologickeStari", &TdmInventarizace::DejFyziologickeStariSeznam},
    {u"Zdravotní stav:", "eZdravotniStav", &TdmInventarizace::DejZdravotniStavSeznam},
    {u"Funkční význam:", "eFunkcniVyznam", &TdmInventarizace::DejFunkcniVyznamSeznam},
    {u"Estetický význam:", "eEstetickyVyznam", &TdmInventarizace::DejEstetickyVyznamSeznam},
    {u"Naléhavost zásahu:", "eNalehavostZasahu", &TdmInventarizace::DejNalehavostZasahuSeznam},
};

}  // namespace

TfrKodInventarizace::TfrKodInventarizace(QWidget *AOwner, tDruh aDruh)
    : QWidget(AOwner), fPopisek(new QLabel(QString::fromUtf16(kRamce[aDruh].popisek), this)),
      fCombo(new tKodCombo(this)) {
    const tPopisRamce &r = kRamce[aDruh];
    QStringList polozky;
    (dmInventarizace().*r.dejSeznam)(&polozky, true);
    fCombo->setObjectName(QLatin1String(r.jmenoCombo));
    fCombo->setEditable(false);
    fCombo->setMaxVisibleItems(20);
    fCombo->addItems(polozky);
    fCombo->setCurrentIndex(-1);
    fPopisek->setBuddy(fCombo);
    // The box stands 168 px from the left and is at least 225 x 21 px, but it grows to show
    // the longest line whole once chosen ("0 - zásahy s nutností okamžitého provedení ..." is
    // far wider than 225 px) and to the height the font needs; the label keeps its whole text.
    fCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QSize combo = fCombo->sizeHint();
    const int x = std::max(168, fPopisek->sizeHint().width() + 6);
    const int w = std::max(225, combo.width());
    const int h = std::max(21, combo.height());
    fPopisek->resize(fPopisek->sizeHint());
    fPopisek->move(0, (h - fPopisek->height()) / 2);
    fCombo->setGeometry(x, 0, w, h);
    setFixedSize(x + w, h);
}

void TfrKodInventarizace::Nastav(int aHodnota) {
    fCombo->setCurrentIndex(aHodnota >= 0 && aHodnota < fCombo->count() ? aHodnota : -1);
}

