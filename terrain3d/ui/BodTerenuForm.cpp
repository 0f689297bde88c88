#include "terrain3d/ui/BodTerenuForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/PoleDelky.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "terrain3d/Teren.h"

namespace {

template <class T> T *PrvekVyberuBT(tVyber *v, int i) { return static_cast<T *>(v->GetItem(i)); }

// The shared value of a field over the selection, or nothing when the elements differ.
template <class T, class F> bool SpolecnaHodnotaBT(tVyber *v, F pole, decltype(pole(std::declval<const T &>())) &h) {
    h = pole(*PrvekVyberuBT<T>(v, 0));
    for (int i = 1; i < v->Count(); ++i)
        if (!(pole(*PrvekVyberuBT<T>(v, i)) == h)) return false;
    return true;
}

QLineEdit *EditBT(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &popis) {
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    f->addRow(popis, e);
    return e;
}

}  // namespace

TBodTerenuForm::TBodTerenuForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Bod terénu"), 4);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eX = EditBT(Obsah, f, "eX", QStringLiteral("Souřadnice &X:"));
    eY = EditBT(Obsah, f, "eY", QStringLiteral("Souřadnice &Y:"));
    eVyska = EditBT(Obsah, f, "eVyska", QStringLiteral("Výš&ka:"));
    // A height of the ground is a level: below the project's zero as well as above it.
    UNI::NastavMezPlanu(eVyska, -PomuckyFormulare::kNejvetsiHodnota, PomuckyFormulare::kNejvetsiHodnota);
    // The button that puts the height found here into the field: Alt+V, V for the height.
    fAktCaption = QStringLiteral("&V = %s");
    eAkt = new QPushButton(Obsah);
    eAkt->setObjectName(QStringLiteral("eAkt"));
    eAkt->setToolTip(QStringLiteral("Dosadit výšku, která je nyní v daném bodě (vhodné při doplňování bodů)"));
    f->addRow(QString(), eAkt);
    eCisloBodu = EditBT(Obsah, f, "eCisloBodu", QStringLiteral("Číslo bodu:"));
    f->addRow(QString(), new QLabel(QStringLiteral("(např. podle geodetického zaměření)"), Obsah));
    ePomocny = new QCheckBox(
        QStringLiteral("Jen &pomocný bod (nelze jej propojit, ale nepřekáží při vytváření trojúhelníkové sítě)"), Obsah);
    ePomocny->setObjectName(QStringLiteral("ePomocny"));
    l->addWidget(ePomocny);
    auto *fp = new QFormLayout;
    l->addLayout(fp);
    ePoznamka = EditBT(Obsah, fp, "ePoznamka", QStringLiteral("Poznámka:"));

    auto *g = new QGroupBox(QStringLiteral("Volby ovlivňující zadávání bodů:"), Obsah);
    auto *lg = new QVBoxLayout(g);
    ePtatNaVysku = new QCheckBox(QStringLiteral("Při zadání &nového bodu se ptát na výšku"), g);
    ePtatNaVysku->setObjectName(QStringLiteral("ePtatNaVysku"));
    lg->addWidget(ePtatNaVysku);
    lg->addWidget(
        new QLabel(QStringLiteral("Pokud volbu vypnete, budou mít nové body stejnou výšku jako tento bod."), g));
    eAutoPropojit = new QCheckBox(
        QStringLiteral("&Automaticky propojit nový bod k minulému bodu (vhodné pro zadávání vrstevnic)"), g);
    eAutoPropojit->setObjectName(QStringLiteral("eAutoPropojit"));
    lg->addWidget(eAutoPropojit);
    eAutoPropojitHrana = new QRadioButton(QStringLiteral("&hrana - terénní zlom bude ve 3D více patrný"), g);
    eAutoPropojitHrana->setObjectName(QStringLiteral("eAutoPropojitHrana"));
    eAutoPropojitVyhladit = new QRadioButton(QStringLiteral("o&blý terén - terénní zlom bude ve 3D zaoblený"), g);
    eAutoPropojitVyhladit->setObjectName(QStringLiteral("eAutoPropojitVyhladit"));
    lg->addWidget(eAutoPropojitHrana);
    lg->addWidget(eAutoPropojitVyhladit);
    l->addWidget(g);

    connect(eAutoPropojit, &QCheckBox::toggled, this, [this](bool zapnuto) {
        eAutoPropojitHrana->setEnabled(zapnuto && eAutoPropojit->isEnabled());
        eAutoPropojitVyhladit->setEnabled(zapnuto && eAutoPropojit->isEnabled());
    });
    connect(eAkt, &QPushButton::clicked, this, [this] {
        if (!AktVyskaEx) return;
        // The number as the caption rounds it, without the caption's thousands separators,
        // so that OK reads back what the user sees.
        QLocale l;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        eVyska->setText(l.toString(AktVyska, 'f', ConfigDat::Config().DesMistaSouradnic));
        eVyska->selectAll();
        eVyska->setFocus();
    });
}

tTeren *TBodTerenuForm::TerenOkna() const { return Okno ? dynamic_cast<tTeren *>(Okno->Info.fTer) : nullptr; }

void TBodTerenuForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tBodTerenu;
    const bool jeden = av->Count() == 1;
    // A coordinate shows to the millimetre, and one left as shown goes back with every digit:
    // OK after editing the note alone must not move the point.
    double d = 0;
    const auto souradnice = [&](QLineEdit *e, bool spolecna) { UNI::ZobrazDelku(e, d, !spolecna); };
    souradnice(eX, SpolecnaHodnotaBT<T>(av, [](const T &b) { return b.X; }, d));
    souradnice(eY, SpolecnaHodnotaBT<T>(av, [](const T &b) { return b.Y; }, d));
    souradnice(eVyska, SpolecnaHodnotaBT<T>(av, [](const T &b) { return b.Z.Hodnota(); }, d));
    int32_t cislo = 0;
    eCisloBodu->setText(SpolecnaHodnotaBT<T>(av, [](const T &b) { return b.CisloBodu; }, cislo) && cislo != 0
                            ? QString::number(cislo)
                            : QString());
    QString poznamka;
    ePoznamka->setText(SpolecnaHodnotaBT<T>(av, [](const T &b) { return b.Poznamka; }, poznamka) ? poznamka
                                                                                                  : QString());
    bool pomocny = false;
    const bool stejne = SpolecnaHodnotaBT<T>(av, [](const T &b) { return b.Pomocny; }, pomocny);
    UNI::NastavAllowGrayed({ePomocny}, !jeden);
    ePomocny->setCheckState(stejne ? (pomocny ? Qt::Checked : Qt::Unchecked) : Qt::PartiallyChecked);

    // The options of taking new points belong to the window's terrain.
    tTeren *t = TerenOkna();
    ePtatNaVysku->setEnabled(t != nullptr);
    eAutoPropojit->setEnabled(t != nullptr);
    for (QRadioButton *r : {eAutoPropojitHrana, eAutoPropojitVyhladit}) r->setAutoExclusive(false);
    if (t) {
        ePtatNaVysku->setChecked(t->PtatNaVysku);
        eAutoPropojit->setChecked(t->AutoPropojit);
        eAutoPropojitHrana->setChecked(!t->AutoPropojitVyhladit);
        eAutoPropojitVyhladit->setChecked(t->AutoPropojitVyhladit);
    } else {
        ePtatNaVysku->setChecked(false);
        eAutoPropojit->setChecked(false);
        eAutoPropojitHrana->setChecked(false);
        eAutoPropojitVyhladit->setChecked(false);
    }
    for (QRadioButton *r : {eAutoPropojitHrana, eAutoPropojitVyhladit}) {
        r->setAutoExclusive(true);
        r->setEnabled(t && eAutoPropojit->isChecked());
    }

    // Only a new point asks the terrain for the height where it was placed.
    AktVyskaEx = false;
    AktVyska = 0;
    if (aNovy && t && jeden) {
        bool chyba = true;
        const auto *b = PrvekVyberuBT<T>(av, 0);
        AktVyska = t->ZjistiVysku(nullptr, false, chyba, b->X, b->Y);
        AktVyskaEx = !chyba;
    }
    QString popis = fAktCaption;
    popis.replace(QStringLiteral("%s"),
                  AktVyskaEx ? UNI::FormatCisla(QStringLiteral("%.%1n").arg(ConfigDat::Config().DesMistaSouradnic), {AktVyska})
                             : QStringLiteral("?"));
    eAkt->setText(popis);
    eAkt->setEnabled(AktVyskaEx);
    eVyska->setFocus();
}

void TBodTerenuForm::OKClick() {
    ZacinaMenit();
    int cislo = 0;
    double x = 0, y = 0, z = 0;
    try {
        // Every number first: a wrong one leaves every point as it was, with the dialog open.
        cislo = UNI::NactiCeleCislo(eCisloBodu);
        x = UNI::NactiDesetinneCislo(eX);
        y = UNI::NactiDesetinneCislo(eY);
        z = UNI::NactiDesetinneCislo(eVyska);
    } catch (...) {
        Zmenil();
        throw;
    }
    const bool jeden = v->Count() == 1;
    const QString poznamka = ePoznamka->text().trimmed();
    for (int i = 0; i < v->Count(); ++i) {
        auto *b = PrvekVyberuBT<tBodTerenu>(v, i);
        // A number is cleared only on a single point: on several an empty edit keeps each one's.
        if (cislo != 0 || jeden) b->CisloBodu = cislo;
        if (!eX->text().trimmed().isEmpty()) b->X = x;
        if (!eY->text().trimmed().isEmpty()) b->Y = y;
        if (!eVyska->text().trimmed().isEmpty()) b->Z = z;
        if (ePomocny->checkState() != Qt::PartiallyChecked) b->Pomocny = ePomocny->isChecked();
        if (!poznamka.isEmpty() || jeden) b->Poznamka = poznamka;
    }
    done(ModalniVysledek::mrOk);
    // The height in the field, typed or left as shown, is the one new points take while the
    // dialog does not ask for theirs (as its note under the box promises).
    PoOk(!eVyska->text().trimmed().isEmpty());
}

void TBodTerenuForm::PoOk(bool vyskaZadana) {
    // The points' cascades run here: an auxiliary point loses its edges.
    Zmenil();
    tTeren *t = TerenOkna();
    if (!t) return;
    t->PtatNaVysku = ePtatNaVysku->isChecked();
    t->AutoPropojit = eAutoPropojit->isChecked();
    t->AutoPropojitVyhladit = eAutoPropojitVyhladit->isChecked();
    if (vyskaZadana) {
        double z = 0;
        try {
            z = UNI::NactiDesetinneCislo(eVyska);
        } catch (...) {
            return;
        }
        t->LastZ = z;
    }
    if (t->ZjistiMeze() && t->DejProjekt()) t->DejProjekt()->PrekresliVsechnyTereny(false);
}

TUseckaTerenuForm::TUseckaTerenuForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Úsečka terénu"), 0);
    auto *g = new QGroupBox(QStringLiteral("Úsečka tvoří:"), Obsah);
    auto *lg = new QVBoxLayout(g);
    eVyhladitNe = new QRadioButton(QStringLiteral("ostrý &zlom terénu (hranu)"), g);
    eVyhladitNe->setObjectName(QStringLiteral("eVyhladitNe"));
    eVyhladitAno = new QRadioButton(QStringLiteral("o&blý terén"), g);
    eVyhladitAno->setObjectName(QStringLiteral("eVyhladitAno"));
    lg->addWidget(eVyhladitNe);
    lg->addWidget(eVyhladitAno);
    l->addWidget(g);
    eVyhladitNe->installEventFilter(this);
    eVyhladitAno->installEventFilter(this);
}

void TUseckaTerenuForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    bool vyhladit = false;
    const bool stejne =
        SpolecnaHodnotaBT<tUseckaTerenu>(av, [](const tUseckaTerenu &u) { return u.Vyhladit; }, vyhladit);
    // Edges that disagree check neither choice.
    for (QRadioButton *r : {eVyhladitNe, eVyhladitAno}) r->setAutoExclusive(false);
    eVyhladitNe->setChecked(stejne && !vyhladit);
    eVyhladitAno->setChecked(stejne && vyhladit);
    for (QRadioButton *r : {eVyhladitNe, eVyhladitAno}) r->setAutoExclusive(true);
}

void TUseckaTerenuForm::OKClick() {
    ZacinaMenit();
    for (int i = 0; i < v->Count(); ++i) {
        auto *u = PrvekVyberuBT<tUseckaTerenu>(v, i);
        if (eVyhladitAno->isChecked()) u->Vyhladit = true;
        else if (eVyhladitNe->isChecked()) u->Vyhladit = false;
    }
    done(ModalniVysledek::mrOk);
    Zmenil();
}

bool TUseckaTerenuForm::eventFilter(QObject *o, QEvent *e) {
    // A double click on a choice confirms it.
    if (e->type() == QEvent::MouseButtonDblClick && (o == eVyhladitNe || o == eVyhladitAno)) {
        static_cast<QRadioButton *>(o)->setChecked(true);
        if (OK && OK->isEnabled()) OK->click();
        return true;
    }
    return TVecForm::eventFilter(o, e);
}
