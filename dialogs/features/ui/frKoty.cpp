#include "dialogs/features/ui/frKoty.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "project/NastaveniProjektu.h"

void tPripojenySpendlik::Pripoj(tSpendlik *spendlik, QAction *akce, QWidget *objekt, bool hnedNastavit) {
    fSpendlik = spendlik;
    fAkce = akce;
    fObjekt = objekt;
    if (hnedNastavit) NastavData();
}

void tPripojenySpendlik::Odpoj(bool ziskat) {
    if (ziskat) ZiskejData();
    fSpendlik = nullptr;
    fAkce = nullptr;
    fObjekt = nullptr;
}

void tPripojenySpendlik::NastavData() {
    if (!fSpendlik) return;
    if (fAkce) fAkce->setChecked(fSpendlik->Zapnuty);
    if (!fSpendlik->Zapnuty) return;
    if (auto *s = dynamic_cast<tSpendlikCheckbox *>(fSpendlik)) {
        if (auto *b = qobject_cast<QCheckBox *>(fObjekt)) b->setCheckState(s->PosledniStav ? Qt::Checked : Qt::Unchecked);
    } else if (auto *s = dynamic_cast<tSpendlikCombobox *>(fSpendlik)) {
        if (auto *c = qobject_cast<QComboBox *>(fObjekt)) c->setCurrentIndex(s->PosledniIndex);
    }
}

void tPripojenySpendlik::ZiskejData() {
    if (!fSpendlik) return;
    if (fAkce) fSpendlik->Zapnuty = fAkce->isChecked();
    if (!fSpendlik->Zapnuty) return;
    if (auto *s = dynamic_cast<tSpendlikCheckbox *>(fSpendlik)) {
        // A grayed box carries no value: the remembered one stays.
        if (auto *b = qobject_cast<QCheckBox *>(fObjekt); b && b->checkState() != Qt::PartiallyChecked)
            s->PosledniStav = b->isChecked();
    } else if (auto *s = dynamic_cast<tSpendlikCombobox *>(fSpendlik)) {
        if (auto *c = qobject_cast<QComboBox *>(fObjekt)) s->PosledniIndex = c->currentIndex();
    }
}

namespace {
// The pin picture: a round head on a needle.
QIcon IkonaSpendliku() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter k(&p);
    k.setRenderHint(QPainter::Antialiasing);
    k.setPen(QPen(Qt::darkGray, 1.5));
    k.drawLine(QPointF(8, 8), QPointF(3, 14));
    k.setPen(Qt::NoPen);
    k.setBrush(QColor(200, 30, 30));
    k.drawEllipse(QPointF(10, 5), 4, 4);
    return QIcon(p);
}

// The label alignment items: a plant mark with its label placed left of, on or right of the
// leader's end; "Automaticky" shows the label on both sides, lighter.
QIcon IkonaZarovnaniKoty(int polozka, int strana) {
    QPixmap p(strana, strana);
    p.fill(Qt::transparent);
    QPainter k(&p);
    k.setRenderHint(QPainter::Antialiasing);
    const double s = strana;
    const QPointF konec(s / 2, s * 0.7);
    k.setPen(QPen(QColor(0, 128, 0), std::max(1.0, s / 16)));
    k.drawLine(QPointF(s * 0.2, s * 0.95), konec);  // the leader from the plant
    const double w = s * 0.42, h = s * 0.3;
    const auto popisek = [&](double x, const QColor &barva) {
        k.setPen(Qt::NoPen);
        k.setBrush(barva);
        k.drawRect(QRectF(x, konec.y() - h - s * 0.05, w, h));
        k.setPen(QPen(barva, std::max(1.0, s / 16)));
        k.drawLine(QPointF(x, konec.y()), QPointF(x + w, konec.y()));  // the underline
    };
    switch (polozka) {
    case 1: popisek(konec.x() - w, QColor(30, 30, 30)); break;
    case 2: popisek(konec.x() - w / 2, QColor(30, 30, 30)); break;
    case 3: popisek(konec.x(), QColor(30, 30, 30)); break;
    default:
        popisek(konec.x() - w, QColor(150, 150, 150));
        popisek(konec.x(), QColor(150, 150, 150));
        break;
    }
    return QIcon(p);
}
} // namespace

TfrKotyFrame::TfrKotyFrame(QWidget *parent) : QWidget(parent) {
    auto *m = new QGridLayout(this);
    eKotaZobrazit = new QCheckBox(QStringLiteral("Zobraz&it kótu"), this);
    eKotaZobrazit->setToolTip(QStringLiteral("Pokud nechcete u tohoto prvku zobrazovat číslo rostliny, volbu vypněte"));
    eKotaVynesena = new QCheckBox(QStringLiteral("V&ynesená kóta"), this);
    eKotaVynesena->setToolTip(QStringLiteral("Zapněte, pokud chcete mít možnost ručně umístit číslo rostliny na "
                                             "výkrese; v opačném případě je číslo umístěno automaticky"));
    eKotaBezVynaseci = new QCheckBox(QStringLiteral("Bez vynáše&cí čáry"), this);
    eKotaBezVynaseci->setToolTip(QStringLiteral("Potlačit vynášecí čáru u čísla rostliny"));
    eKotaBezPodtrzeni = new QCheckBox(QStringLiteral("Bez podtr&žení"), this);
    eKotaBezPodtrzeni->setToolTip(QStringLiteral("Nepodtrhávat číslo rostliny"));
    eKotaZarovnani = new QComboBox(this);
    eKotaZarovnani->addItems({QStringLiteral("Automaticky"), QStringLiteral("Vlevo"), QStringLiteral("Na střed"),
                              QStringLiteral("Vpravo")});
    // Named as the dialogs' own controls are, in every dialog the frame stands in.
    eKotaZobrazit->setObjectName(QStringLiteral("eKotaZobrazit"));
    eKotaVynesena->setObjectName(QStringLiteral("eKotaVynesena"));
    eKotaBezVynaseci->setObjectName(QStringLiteral("eKotaBezVynaseci"));
    eKotaBezPodtrzeni->setObjectName(QStringLiteral("eKotaBezPodtrzeni"));
    eKotaZarovnani->setObjectName(QStringLiteral("eKotaZarovnani"));
    // Each item shows where the label goes, in a square a quarter higher than the text.
    const int strana = eKotaZarovnani->fontMetrics().height() * 5 / 4;
    eKotaZarovnani->setIconSize(QSize(strana, strana));
    for (int i = 0; i < 4; ++i) eKotaZarovnani->setItemIcon(i, IkonaZarovnaniKoty(i, strana));
    const QString napoveda =
        QStringLiteral("Zapněte, pokud chcete, aby se stejné nastavení použilo i u dalšího nově vytvořeného prvku");
    QAction **akce[4] = {&aSpendlikKotaVynesena, &aSpendlikKotaBezVynaseci, &aSpendlikKotaBezPodtrzeni,
                         &aSpendlikKotaZarovnani};
    const QIcon ikona = IkonaSpendliku();
    for (int i = 0; i < 4; ++i) {
        *akce[i] = new QAction(ikona, QString(), this);
        (*akce[i])->setCheckable(true);
        (*akce[i])->setToolTip(napoveda);
        (*akce[i])->setEnabled(false);
        (*akce[i])->setVisible(false);
        SpendlikTlacitko[i] = new QToolButton(this);
        SpendlikTlacitko[i]->setAutoRaise(true);
        SpendlikTlacitko[i]->setDefaultAction(*akce[i]);
        // A tool button does not follow its action's visibility: it is hidden with it here.
        SpendlikTlacitko[i]->setVisible(false);
    }
    m->addWidget(eKotaZobrazit, 0, 0);
    m->addWidget(eKotaVynesena, 1, 0);
    m->addWidget(SpendlikTlacitko[0], 1, 1);
    m->addWidget(eKotaBezVynaseci, 2, 0);
    m->addWidget(SpendlikTlacitko[1], 2, 1);
    m->addWidget(eKotaBezPodtrzeni, 3, 0);
    m->addWidget(SpendlikTlacitko[2], 3, 1);
    auto *zarovnani = new QLabel(QStringLiteral("Zarovnání:"), this);
    zarovnani->setBuddy(eKotaZarovnani);
    m->addWidget(zarovnani, 4, 0);
    m->addWidget(eKotaZarovnani, 5, 0);
    m->addWidget(SpendlikTlacitko[3], 5, 1);
    aKotaBezCar = new QAction(QStringLiteral("Vynesená kóta bez čar"), this);
    aKotaBezCar->setToolTip(QStringLiteral("Nastavit vynesenou kótu bez vynášecí čáry a bez podtržení"));
    auto *bezCar = new QToolButton(this);
    bezCar->setDefaultAction(aKotaBezCar);
    m->addWidget(bezCar, 6, 0);
    connect(eKotaZobrazit, &QCheckBox::clicked, this, [this] { PovolAkce(); });
    connect(eKotaVynesena, &QCheckBox::clicked, this, [this] { PovolAkce(); });
    connect(aKotaBezCar, &QAction::triggered, this, [this] {
        for (QCheckBox *b : {eKotaZobrazit, eKotaVynesena, eKotaBezVynaseci, eKotaBezPodtrzeni})
            b->setCheckState(Qt::Checked);
        if (!BezZarovnani) eKotaZarovnani->setCurrentIndex(2);
        PovolAkce();
    });
}

void TfrKotyFrame::PovolAkce() {
    auto zapnuto = [](const QCheckBox *b) { return b->checkState() != Qt::Unchecked; };
    eKotaVynesena->setEnabled(zapnuto(eKotaZobrazit));
    const bool bezVynaseci = zapnuto(eKotaZobrazit) && zapnuto(eKotaVynesena);
    eKotaBezVynaseci->setEnabled(bezVynaseci);
    eKotaBezPodtrzeni->setEnabled(bezVynaseci);
    eKotaZarovnani->setEnabled(bezVynaseci && !BezZarovnani);
}

void TfrKotyFrame::PripojSpendliky(tSpendlikyProjektu *spendliky, bool hnedNastavit) {
    QAction *akce[4] = {aSpendlikKotaVynesena, aSpendlikKotaBezVynaseci, aSpendlikKotaBezPodtrzeni,
                        aSpendlikKotaZarovnani};
    const int pocet = BezZarovnani ? 3 : 4;
    for (int i = 0; i < 4; ++i) {
        akce[i]->setEnabled(spendliky != nullptr && i < pocet);
        akce[i]->setVisible(spendliky != nullptr && i < pocet);
        SpendlikTlacitko[i]->setVisible(spendliky != nullptr && i < pocet);
    }
    if (!spendliky) return;
    tSpendlik *pins[4] = {spendliky->KotaVynesena.get(), spendliky->KotaBezVynaseci.get(),
                          spendliky->KotaBezPodtrzeni.get(), spendliky->KotaZarovnani.get()};
    QWidget *ovladace[4] = {eKotaVynesena, eKotaBezVynaseci, eKotaBezPodtrzeni, eKotaZarovnani};
    for (int i = 0; i < pocet; ++i) fSpendliky[i].Pripoj(pins[i], akce[i], ovladace[i], hnedNastavit);
    // A pinned value set a box as a click would: the controls that hang on it follow.
    if (hnedNastavit) PovolAkce();
}

void TfrKotyFrame::OdpojSpendliky(tSpendlikyProjektu *spendliky, bool ziskat) {
    if (!spendliky) return;
    for (auto &s : fSpendliky) s.Odpoj(ziskat);
}
