/*
 * Builds, fills and reads back the property dialogs of four garden objects: a rock, a clothes
 * dryer, a parasol and a flag. In each, the constructor lays out the controls, Nastav merges the
 * selected objects' values into them, and OKClick parses the numbers before ZapisDoVsech runs a
 * lambda that writes them into an object. Values on which the objects differ are shown by a state
 * the write step recognises: an empty edit, a track bar without its thumb or a list with no
 * current item. Materials pass through objects owned by the form, merged in Nastav, shown by the
 * button frames and written on OK.
 */
#include "dialogs/features/ui/DoplnkyZahradyForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/ui/Barva.h"
#include "core/ui/TrackBar.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/ZahradniPrvky.h"

using PomuckyFormulare::Pojmenuj;
namespace PV = PoleVlastnosti;

namespace {
// Every member type is converted to double, so whole-number fields such as RndSeed or PocetDratu
// share this one path with the lengths. H is deduced from the member pointer, while T has to be
// named by the caller.
template <class T, class H> void DzCislo(tVyber *v, QLineEdit *e, H T::*pole) {
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return double(t.*pole); });
    UNI::SpolecneCisloEdit(e, h.first, h.second);
}

// Text made of spaces alone counts as empty, so the value it stands for is not written.
bool DzVyplneno(const QLineEdit *e) { return !e->text().trimmed().isEmpty(); }

// A track bar between its ends' captions.
tTrackBar *DzTrackBar(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &popisek, const QString &vlevo,
                      const QString &vpravo, int lo, int hi, int stranka) {
    auto *b = Pojmenuj(new tTrackBar(rodic), jmeno);
    b->setRange(lo, hi);
    b->setPageStep(stranka);
    // The bar takes the stretch, so extra width goes to it and the end captions keep their size.
    auto *radek = new QHBoxLayout;
    radek->addWidget(new QLabel(vlevo, rodic));
    radek->addWidget(b, 1);
    radek->addWidget(new QLabel(vpravo, rodic));
    // The caption gets a row of its own, which leaves the full width of the form for the bar and
    // its two end labels.
    f->addRow(new QLabel(popisek, rodic));
    f->addRow(radek);
    return b;
}

// Differing values go to TrackBarBezHodnoty, and OKClick later recognises such a bar by
// SliderVisible. With obracene the position is counted from the maximum: on a bar of 0 to 100 a
// stored 30 is shown at 70. The range must therefore be set before this is called.
template <class T, class H> void DzTrackBarHodnota(tVyber *v, tTrackBar *b, H T::*pole, bool obracene = false) {
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return int(t.*pole); });
    if (h.first != h.second) UNI::TrackBarBezHodnoty(b);
    else UNI::NastavTrackBar(b, obracene ? b->maximum() - h.first : h.first);
}

// The section of a rock's side the profile stands for, drawn in a small picture for its list.
QIcon DzProfilIkona(int profil) {
    QPixmap p(40, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.2));
    g.setBrush(QColor(160, 160, 160));
    QPainterPath cesta;
    cesta.moveTo(2, 18);
    // The 37 points lie one pixel apart, x running from 2 to 38.
    for (int i = 0; i <= 36; ++i) {
        const double t = i / 36.0, s = 2 * t - 1;  // -1 .. 1 across the rock
        double v = 0;
        // Here v is the relative height, 0 to 1, and depends on the distance from the middle only.
        // Halfway to the edge, at s = 0.5, case 0 gives about 0.87, case 1 about 0.93, case 2
        // about 0.94, case 3 gives 1 and the last one 0.5. The max calls keep the argument of a
        // root from going below zero.
        switch (profil) {
        case 0: v = std::sqrt(std::max(0.0, 1 - s * s)); break;
        case 1: v = std::pow(std::max(0.0, 1 - s * s), 0.25); break;
        case 2: v = std::pow(std::max(0.0, 1 - std::abs(s) * s * s), 0.5); break;
        case 3: v = 1; break;
        default: v = 1 - std::abs(s); break;
        }
        // Pixel rows grow downwards, so the height is subtracted: v = 0 lies on row 18 and v = 1
        // on row 3. For case 0 the middle point, i = 18, lands at (20, 3).
        cesta.lineTo(2 + 36 * t, 18 - 15 * v);
    }
    cesta.closeSubpath();
    g.drawPath(cesta);
    return QIcon(p);
}

// The position in the list is the stored profile number. The order of the texts must therefore
// match the cases in DzProfilIkona, and inserting an item in the middle would change the meaning
// of profiles already stored.
QComboBox *DzProfil(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &popisek) {
    auto *c = Pojmenuj(new QComboBox(rodic), jmeno);
    c->setIconSize(QSize(40, 20));
    const QString texty[] = {QStringLiteral("elipsa"), QStringLiteral("elipsa 2"), QStringLiteral("elipsa 3"),
                             QStringLiteral("rovina"), QStringLiteral("jehlan")};
    for (int i = 0; i < 5; ++i) c->addItem(DzProfilIkona(i), texty[i]);
    f->addRow(popisek, c);
    return c;
}

template <class T> void DzProfilHodnota(tVyber *v, QComboBox *c, uint8_t T::*pole) {
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return t.*pole; });
    // Index -1 shows no item. It is used when the rocks differ and also when a shared number lies
    // beyond the list, say 7 with five items; OKClick skips a negative index, so such a number
    // survives.
    c->setCurrentIndex(h.first == h.second && h.first < c->count() ? int(h.first) : -1);
}

// A whole number typed in an edit (empty gives 0): a bad one focuses the edit and stops OK.
int DzCeleCislo(QLineEdit *e) { return UNI::NactiCeleCislo(e); }
} // namespace

// --- rock -----------------------------------------------------------------------------------

TKamenForm::TKamenForm(QWidget *parent) : TVecForm(parent), mMaterial(std::make_unique<tMaterial>()) {
    // Its numbers are brought within their limits when written, never refused for them.
    PomuckyFormulare::VlastniMezeVsech(this);
    // Creates the layout before anything else is built, since the widgets below take Obsah as
    // their parent.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Kámen"), 238);
    auto *f = new QFormLayout;
    eVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eVyska", QStringLiteral("&Výška kamene (v nejvyšším bodě):"));
    eNadTerenem = PoleVlastnosti::RadekEdit(Obsah, f, "eNadTerenem", QStringLiteral("Nad terénem:"));
    l->addLayout(f);

    auto *gNahoda = new QGroupBox(QStringLiteral("Prvek náhody při vytváření povrchu:"), Obsah);
    auto *fn = new QFormLayout(gNahoda);
    // The ranges of these bars also protect the narrowing casts in OKClick: 5000 and -500 to 500
    // fit an int16_t, and 100 fits a uint8_t. Widening a range means checking the type of the
    // field behind it.
    eRndRozsah = DzTrackBar(gNahoda, fn, "eRndRozsah", QStringLiteral("Míra ovlivnění povrchu odchylkami:"),
                            QStringLiteral("pravidelný povrch ..."), QStringLiteral("... členitý povrch"), 0, 5000, 100);
    eRndBase = DzTrackBar(gNahoda, fn, "eRndBase", QStringLiteral("Střední hodnota náhodných odchylek:"),
                          QStringLiteral("proláklý povrch ..."), QStringLiteral("... vystouplý povrch"), -500, 500, 100);
    eVyhlazeni = DzTrackBar(gNahoda, fn, "eVyhlazeni", QStringLiteral("Dodatečné vyhlazení povrchu:"),
                            QStringLiteral("hladký povrch ..."), QStringLiteral("... hrubý povrch"), 0, 100, 10);
    eRndSeed = Pojmenuj(new QLineEdit(gNahoda), "eRndSeed");
    eRndSeed->setToolTip(QStringLiteral(
        "Hodnota ovlivňuje generátor náhodných čísel, použitý pro \"vymýšlení\" tvarů kamene. Změnou čísla "
        "docílíte toho, že kámen bude mít jiný tvar, nemůžete jím však ovlivnit, jak se změna projeví."));
    // The object name starts with "a" while the member starts with "b", so a lookup by object name
    // has to use "aVymysletRndSeed".
    bVymysletRndSeed = Pojmenuj(new QPushButton(QStringLiteral("Nové náhodné čís&lo"), gNahoda), "aVymysletRndSeed");
    bVymysletRndSeed->setToolTip(
        QStringLiteral("Použít jiný zdroj náhodných čísel (náhodně zvolené číslo z intervalu 0 - 999 999)"));
    // The button changes the text of the edit only. The rocks get the new number when OK is
    // pressed.
    connect(bVymysletRndSeed, &QPushButton::clicked, this, [this] { VymysletRndSeed(); });
    auto *radekSeed = new QHBoxLayout;
    radekSeed->addWidget(eRndSeed);
    radekSeed->addWidget(bVymysletRndSeed);
    auto *popisekSeed = new QLabel(QStringLiteral("&Zdroj náhodných čísel:"), gNahoda);
    // The field of this row is a layout, for which QFormLayout sets no buddy. Without this call
    // the label's mnemonic would not move the focus to the edit.
    popisekSeed->setBuddy(eRndSeed);
    fn->addRow(popisekSeed, radekSeed);
    l->addWidget(gNahoda);

    auto *gTvar = new QGroupBox(QStringLiteral("Přibližný tvar kamene (profil řezu):"), Obsah);
    auto *lt = new QHBoxLayout(gTvar);
    auto *ft = new QFormLayout;
    eProfilHorni = DzProfil(gTvar, ft, "eProfilHorni", QStringLiteral("Profil &horní strany:"));
    eProfilDolni = DzProfil(gTvar, ft, "eProfilDolni", QStringLiteral("Profil &dolní strany:"));
    lt->addLayout(ft);
    auto *lStred = new QVBoxLayout;
    auto *popisekStred = new QLabel(QStringLiteral("Kde se &nachází nejširší místo kamene:"), gTvar);
    lStred->addWidget(popisekStred);
    eRelUmisteniStredu = Pojmenuj(new tTrackBar(gTvar), "eRelUmisteniStredu");
    popisekStred->setBuddy(eRelUmisteniStredu);
    eRelUmisteniStredu->setMinimumHeight(80);
    eRelUmisteniStredu->setOrientation(Qt::Vertical);
    // Position 0 at the top, beside "- nahoře".
    eRelUmisteniStredu->setInvertedAppearance(true);
    // The maximum set here is the base for reversing the value, both when Nastav shows it and when
    // OKClick turns it back.
    eRelUmisteniStredu->setRange(0, 100);
    eRelUmisteniStredu->setPageStep(10);
    auto *radekStred = new QHBoxLayout;
    radekStred->addWidget(eRelUmisteniStredu);
    // The stretches push the three captions to the top, the middle and the bottom, level with
    // positions 0, 50 and 100 of the bar.
    auto *popisy = new QVBoxLayout;
    popisy->addWidget(new QLabel(QStringLiteral("- nahoře"), gTvar));
    popisy->addStretch();
    popisy->addWidget(new QLabel(QStringLiteral("- uprostřed"), gTvar));
    popisy->addStretch();
    popisy->addWidget(new QLabel(QStringLiteral("- dole"), gTvar));
    radekStred->addLayout(popisy);
    lStred->addLayout(radekStred);
    lt->addLayout(lStred);
    l->addWidget(gTvar);

    ePovolitDratene3D = Pojmenuj(
        new QCheckBox(QStringLiteral("&Povolit pro tento prvek obtažení hran ve 3D? (Velké množství čar obvykle "
                                     "nevypadá dobře.)"),
                      Obsah),
        "ePovolitDratene3D");
    l->addWidget(ePovolitDratene3D);
    auto *radek = new QHBoxLayout;
    Mat = PV::MaterialTlacitko(Obsah, "Mat", QStringLiteral("&Materiál..."));
    radek->addWidget(Mat);
    frSrafovani = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovani");
    radek->addWidget(frSrafovani);
    l->addLayout(radek);
}

TKamenForm::~TKamenForm() = default;

void TKamenForm::VymysletRndSeed() {
    // The bound itself is excluded, so the result is 0 to 999999, the same limits OKClick applies
    // to a typed number.
    eRndSeed->setText(QString::number(QRandomGenerator::global()->bounded(1000000)));
}

// Each helper merges one field over the whole selection and sets its control. The bars and lists
// need the ranges and items made in the constructor, since their helpers read maximum() and
// count().
void TKamenForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tKamen;
    DzCislo<T>(av, eVyska, &T::Vyska);
    PV::NadTerenem(av, eNadTerenem);
    DzCislo<T>(av, eRndSeed, &T::RndSeed);
    DzTrackBarHodnota<T>(av, eRndRozsah, &T::RndRozsah);
    DzTrackBarHodnota<T>(av, eRndBase, &T::RndBase);
    DzTrackBarHodnota<T>(av, eVyhlazeni, &T::Vyhlazeni);
    // The bar counts from its top: the widest level at the top (100) is position 0.
    DzTrackBarHodnota<T>(av, eRelUmisteniStredu, &T::RelUmisteniStredu, true);
    DzProfilHodnota<T>(av, eProfilHorni, &T::ProfilHorni);
    DzProfilHodnota<T>(av, eProfilDolni, &T::ProfilDolni);
    PV::Zaskrtnuti(av, ePovolitDratene3D, &T::PovolitDratene3D);
    // Merges into the object the form already owns, so the pointer handed to Mat on the next line
    // refers to the result.
    PV::Material(av, &T::Material, *mMaterial);
    Mat->Nastav(mMaterial.get());
    PV::Srafovani(av, &T::Srafovani, frSrafovani);
}

// Reads the edits first, so a seed that cannot be parsed stops OK before a rock is changed. The
// bars and lists are read inside the lambda, where their state also tells whether they are to be
// written.
void TKamenForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double nadTerenem = UNI::NactiDesetinneCislo(eNadTerenem);
    // A typed 1500000 is stored as 999999 and -5 as 0. An empty edit gives 0 here as well, but the
    // DzVyplneno test below keeps that from being written.
    const int32_t seed = std::clamp(DzCeleCislo(eRndSeed), 0, 999999);
    ZapisDoVsech([] { return std::make_unique<tKamen>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *k = static_cast<tKamen *>(o);
                     if (DzVyplneno(eVyska)) k->Vyska = vyska;
                     // A bar without its thumb showed no common value: it writes nothing.
                     if (eRndBase->SliderVisible()) k->RndBase = int16_t(eRndBase->value());
                     if (eRndRozsah->SliderVisible()) k->RndRozsah = int16_t(eRndRozsah->value());
                     if (eVyhlazeni->SliderVisible()) k->Vyhlazeni = uint8_t(eVyhlazeni->value());
                     // Undoes the reversal made in Nastav: a thumb at position 70 on the bar of 0
                     // to 100 is stored as 30.
                     if (eRelUmisteniStredu->SliderVisible())
                         k->RelUmisteniStredu = int16_t(eRelUmisteniStredu->maximum() - eRelUmisteniStredu->value());
                     if (DzVyplneno(eRndSeed)) k->RndSeed = seed;
                     // A negative index means that no common profile was shown and none was
                     // picked, so the rock keeps its own.
                     if (eProfilHorni->currentIndex() >= 0) k->ProfilHorni = uint8_t(eProfilHorni->currentIndex());
                     if (eProfilDolni->currentIndex() >= 0) k->ProfilDolni = uint8_t(eProfilDolni->currentIndex());
                     PV::ZapisMaterial(k->Material, *mMaterial);
                     PV::ZapisZaskrtnuti(k->PovolitDratene3D, ePovolitDratene3D);
                     // The edit goes along with the number, because the number alone cannot tell
                     // whether anything was typed.
                     PV::ZapisCislo(k->NadTerenem, eNadTerenem, nadTerenem);
                     frSrafovani->ZapisNastaveniDoPrvku(&k->Srafovani);
                     // The cached grids belong to the old shape.
                     k->VymazPredpocitaneHodnoty();
                 });
    done(ModalniVysledek::mrOk);
}

// --- clothes dryer --------------------------------------------------------------------------

TSusakForm::TSusakForm(QWidget *parent) : TVecForm(parent), mMaterial(std::make_unique<tMaterial>()) {
    // Its numbers are brought within their limits when written, never refused for them.
    PomuckyFormulare::VlastniMezeVsech(this);
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Sušák na prádlo"), 242);
    eVyskaSloupku = PoleVlastnosti::RadekEdit(Obsah, f, "eVyskaSloupku", QStringLiteral("&Výška upevnění ramen:"),
                           QStringLiteral("V jaké výšce nad zemí jsou upevněna ramena sušáku"));
    eSirka = PoleVlastnosti::RadekEdit(Obsah, f, "eSirka", QStringLiteral("&Šířka sušáku:"));
    eDelka = PoleVlastnosti::RadekEdit(Obsah, f, "eDelka", QStringLiteral("&Délka sušáku:"));
    eVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eVyska", QStringLiteral("Výška, v níž končí &ramena:"),
                    QStringLiteral("Výška, v níž se nacházejí volné konce ramen; výška může být i nižší než upevnění "
                                   "ramen"));
    ePrumerSloupku = PoleVlastnosti::RadekEdit(Obsah, f, "ePrumerSloupku", QStringLiteral("&Tloušťka sloupku:"));
    ePocetDratu = PoleVlastnosti::RadekEdit(Obsah, f, "ePocetDratu", QStringLiteral("&Počet drátů:"));
    eVyskaVzper = PoleVlastnosti::RadekEdit(Obsah, f, "eVyskaVzper", QStringLiteral("Výška sloupku pro v&zpěry:"),
                         QStringLiteral("Pokud jsou ramena držena vzpěrami, zadejte, v jaké výšce nad rameny jsou "
                                        "vzpěry ukotveny"));
    eBarvaDratu = Pojmenuj(new tBarva(Obsah, QStringLiteral("&Barva drátů")), "eBarvaDratu");
    // The colour is exchanged with the elements as BarvaDratuBgra, so the control is switched to
    // that form before Nastav gives it a value and OKClick reads it by GetBarvaBgra.
    eBarvaDratu->PrepniDoBgra();
    f->addRow(eBarvaDratu);
    Mat = PV::MaterialTlacitko(Obsah, "Mat", QStringLiteral("&Materiál..."));
    f->addRow(Mat);
    // Starts the user in the first row, the height at which the arms are fixed.
    eVyskaSloupku->setFocus();
}

TSusakForm::~TSusakForm() = default;

// The wire count goes through DzCislo like the lengths. The colour has its own merge below, where
// a pair of equal halves means one common colour.
void TSusakForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tSusak;
    DzCislo<T>(av, eVyska, &T::Vyska);
    DzCislo<T>(av, eVyskaSloupku, &T::VyskaSloupku);
    DzCislo<T>(av, eVyskaVzper, &T::VyskaVzper);
    DzCislo<T>(av, eDelka, &T::Delka);
    DzCislo<T>(av, eSirka, &T::Sirka);
    DzCislo<T>(av, ePrumerSloupku, &T::PrumerSloupku);
    DzCislo<T>(av, ePocetDratu, &T::PocetDratu);
    const auto b = SlouceneHodnoty<T>(av, [](const T &t) { return t.BarvaDratuBgra; });
    UNI::SpolecnaBarva(eBarvaDratu, b.first, b.second);
    PV::Material(av, &T::Material, *mMaterial);
    Mat->Nastav(mMaterial.get());
}

// Numbers are parsed into locals first and brought within their limits in the lambda, as they are
// written.
void TSusakForm::OKClick() {
    const double vyskaSloupku = UNI::NactiDesetinneCislo(eVyskaSloupku);
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double delka = UNI::NactiDesetinneCislo(eDelka);
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double prumer = UNI::NactiDesetinneCislo(ePrumerSloupku);
    const int dratu = DzCeleCislo(ePocetDratu);
    const double vzpery = UNI::NactiDesetinneCislo(eVyskaVzper);
    ZapisDoVsech([] { return std::make_unique<tSusak>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *s = static_cast<tSusak *>(o);
                     // A typed 0 or a negative size is raised to 0.01, so the stored size stays
                     // above zero. The four sizes after it follow the same rule.
                     PV::ZapisCislo(s->VyskaSloupku, eVyskaSloupku, std::max(0.01, vyskaSloupku));
                     PV::ZapisCislo(s->Sirka, eSirka, std::max(0.01, sirka));
                     PV::ZapisCislo(s->Delka, eDelka, std::max(0.01, delka));
                     PV::ZapisCislo(s->Vyska, eVyska, std::max(0.01, vyska));
                     PV::ZapisCislo(s->PrumerSloupku, ePrumerSloupku, std::max(0.01, prumer));
                     // Limiting before the cast matters: 70000 becomes 100, whereas a direct cast
                     // to int16_t would typically wrap to 4464. Zero wires are allowed.
                     if (!ePocetDratu->text().isEmpty()) s->PocetDratu = int16_t(std::clamp(dratu, 0, 100));
                     // Here 0 is a permitted value, so the lower limit is 0 and not 0.01 as for
                     // the sizes above.
                     PV::ZapisCislo(s->VyskaVzper, eVyskaVzper, std::max(0.0, vzpery));
                     PV::ZapisMaterial(s->Material, *mMaterial);
                     // The value 0 leaves each dryer with its own wire colour, so a colour whose
                     // BGRA value is 0 cannot be stored from here.
                     if (eBarvaDratu->GetBarvaBgra() != 0) s->BarvaDratuBgra = eBarvaDratu->GetBarvaBgra();
                 });
    done(ModalniVysledek::mrOk);
}

// --- parasol --------------------------------------------------------------------------------

TSlunecnikForm::TSlunecnikForm(QWidget *parent)
    : TVecForm(parent), mSlunecnik(std::make_unique<tMaterial>()), mSloupek(std::make_unique<tMaterial>()),
      mPodstavec(std::make_unique<tMaterial>()) {
    // Its numbers are brought within their limits when written, never refused for them.
    PomuckyFormulare::VlastniMezeVsech(this);
    // The form is split into canopy, pole and base. The controls of each part have its group box
    // as their parent, and each part has its own material button.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Slunečník"), 243);
    auto *gHorni = new QGroupBox(QStringLiteral("Horní část slunečníku:"), Obsah);
    auto *fh = new QFormLayout(gHorni);
    eVyska = PoleVlastnosti::RadekEdit(gHorni, fh, "eVyska", QStringLiteral("&Výška (u kraje):"),
                    QStringLiteral("V jaké výšce nad zemí končí ramena slunečníku (volán se nepočítá)"));
    ePrumer = PoleVlastnosti::RadekEdit(gHorni, fh, "ePrumer", QStringLiteral("&Průměr:"),
                     QStringLiteral("Průměr slunečníku (průměr kružnice opsané)"));
    eSklonStrechy = PoleVlastnosti::RadekEdit(gHorni, fh, "eSklonStrechy", QStringLiteral("Sk&lon [°]:"),
                           QStringLiteral("Sklon horní části slunečníku; 0° by byla vodorovná horní část"));
    ePocetStran = PoleVlastnosti::RadekEdit(gHorni, fh, "ePocetStran", QStringLiteral("Poč&et stran:"));
    eVyskaVolanu = PoleVlastnosti::RadekEdit(gHorni, fh, "eVyskaVolanu", QStringLiteral("Výška volánu:"),
                          QStringLiteral("Volán je látka visíci z okraje slunečníku; zadejte 0, pokud je slunečník "
                                         "bez volánu"));
    MatSlunecniku = PV::MaterialTlacitko(gHorni, "MatSlunecniku", QStringLiteral("Materiál pota&hu..."));
    fh->addRow(MatSlunecniku);
    l->addWidget(gHorni);

    auto *gTyc = new QGroupBox(QStringLiteral("Středová tyč:"), Obsah);
    auto *ft = new QFormLayout(gTyc);
    ePrumerSloupku = PoleVlastnosti::RadekEdit(gTyc, ft, "ePrumerSloupku", QStringLiteral("Průměr středové tyče:"),
                            QStringLiteral("Zadejte 0, pokud tyč nechcete zobrazit"));
    MatSloupku = PV::MaterialTlacitko(gTyc, "MatSloupku", QStringLiteral("Materiál &tyče..."));
    ft->addRow(MatSloupku);
    l->addWidget(gTyc);

    auto *gPodstavec = new QGroupBox(QStringLiteral("Podstavec:"), Obsah);
    auto *fp = new QFormLayout(gPodstavec);
    // One hint for both the height and the diameter of the base, matching the lower limit of 0
    // that OKClick applies to the two.
    const QString bezPodstavce = QStringLiteral("Zadejte 0, pokud podstavec nechcete zobrazit");
    eVyskaPodstavce = PoleVlastnosti::RadekEdit(gPodstavec, fp, "eVyskaPodstavce", QStringLiteral("Výška podstavce:"), bezPodstavce);
    ePrumerPodstavce =
        PoleVlastnosti::RadekEdit(gPodstavec, fp, "ePrumerPodstavce", QStringLiteral("Průměr/strana podstavce:"), bezPodstavce);
    eKulatyPodstavec = Pojmenuj(new QCheckBox(QStringLiteral("&Kulatý podstavec"), gPodstavec), "eKulatyPodstavec");
    fp->addRow(eKulatyPodstavec);
    MatPodstavce = PV::MaterialTlacitko(gPodstavec, "MatPodstavce", QStringLiteral("&Mat. podstavce..."));
    fp->addRow(MatPodstavce);
    l->addWidget(gPodstavec);
}

TSlunecnikForm::~TSlunecnikForm() = default;

// The three materials are merged separately, so parasols that share a canopy but differ in the
// pole are handled part by part.
void TSlunecnikForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tSlunecnik;
    DzCislo<T>(av, eVyska, &T::Vyska);
    DzCislo<T>(av, ePrumer, &T::Prumer);
    DzCislo<T>(av, eSklonStrechy, &T::SklonStrechy);
    DzCislo<T>(av, ePocetStran, &T::PocetStran);
    DzCislo<T>(av, eVyskaVolanu, &T::VyskaVolanu);
    DzCislo<T>(av, ePrumerSloupku, &T::PrumerSloupku);
    DzCislo<T>(av, eVyskaPodstavce, &T::VyskaPodstavce);
    DzCislo<T>(av, ePrumerPodstavce, &T::PrumerPodstavce);
    PV::Zaskrtnuti(av, eKulatyPodstavec, &T::KulatyPodstavec);
    PV::Material(av, &T::MaterialSlunecniku, *mSlunecnik);
    PV::Material(av, &T::MaterialSloupku, *mSloupek);
    PV::Material(av, &T::MaterialPodstavce, *mPodstavec);
    // The frames are set after all merging is done; each gets a pointer to a material that remains
    // owned by the form.
    MatSlunecniku->Nastav(mSlunecnik.get());
    MatSloupku->Nastav(mSloupek.get());
    MatPodstavce->Nastav(mPodstavec.get());
}

// The limits differ by meaning: height and diameter must stay above zero, while the pole, the base
// and the valance may be 0, which their hints offer as the way to leave them out.
void TSlunecnikForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double prumer = UNI::NactiDesetinneCislo(ePrumer);
    const double sklon = UNI::NactiDesetinneCislo(eSklonStrechy);
    const int stran = DzCeleCislo(ePocetStran);
    const double volan = UNI::NactiDesetinneCislo(eVyskaVolanu);
    const double tyc = UNI::NactiDesetinneCislo(ePrumerSloupku);
    const double vyskaPodstavce = UNI::NactiDesetinneCislo(eVyskaPodstavce);
    const double prumerPodstavce = UNI::NactiDesetinneCislo(ePrumerPodstavce);
    ZapisDoVsech([] { return std::make_unique<tSlunecnik>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *s = static_cast<tSlunecnik *>(o);
                     PV::ZapisCislo(s->Vyska, eVyska, std::max(0.01, vyska));
                     // The smallest diameter is 0.1, ten times the limit used for the height: a
                     // typed 0.05 is stored as 0.1.
                     PV::ZapisCislo(s->Prumer, ePrumer, std::max(0.1, prumer));
                     // A typed 90 is stored as 85 and -10 as 0, so the canopy never gets a
                     // vertical or an inverted slope.
                     PV::ZapisCislo(s->SklonStrechy, eSklonStrechy, std::clamp(sklon, 0.0, 85.0));
                     // The count is kept within what a stored Int16 holds; the drawing caps it further.
                     if (!ePocetStran->text().isEmpty()) s->PocetStran = int16_t(std::clamp(stran, 3, 32767));
                     PV::ZapisCislo(s->VyskaVolanu, eVyskaVolanu, std::max(0.0, volan));
                     PV::ZapisCislo(s->PrumerSloupku, ePrumerSloupku, std::max(0.0, tyc));
                     PV::ZapisCislo(s->VyskaPodstavce, eVyskaPodstavce, std::max(0.0, vyskaPodstavce));
                     PV::ZapisCislo(s->PrumerPodstavce, ePrumerPodstavce, std::max(0.0, prumerPodstavce));
                     PV::ZapisZaskrtnuti(s->KulatyPodstavec, eKulatyPodstavec);
                     // Each part writes from its own material object; the pairs must match those
                     // in Nastav, or one part would receive the surface of another.
                     PV::ZapisMaterial(s->MaterialSlunecniku, *mSlunecnik);
                     PV::ZapisMaterial(s->MaterialSloupku, *mSloupek);
                     PV::ZapisMaterial(s->MaterialPodstavce, *mPodstavec);
                 });
    done(ModalniVysledek::mrOk);
}

// --- flag -----------------------------------------------------------------------------------

TPraporekForm::TPraporekForm(QWidget *parent)
    : TVecForm(parent), mMaterialTyce(std::make_unique<tMaterial>()), mMaterialPraporku(std::make_unique<tMaterial>()) {
    // Its numbers are brought within their limits when written, never refused for them.
    PomuckyFormulare::VlastniMezeVsech(this);
    // A single form layout holds the five numbers, and the two material buttons share its last
    // row.
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Praporek"), 244);
    eVyskaTyce = PoleVlastnosti::RadekEdit(Obsah, f, "eVyskaTyce", QStringLiteral("&Výška tyče:"));
    ePrumerTyce = PoleVlastnosti::RadekEdit(Obsah, f, "ePrumerTyce", QStringLiteral("&Průměr tyče:"));
    eVyskaPraporku = PoleVlastnosti::RadekEdit(Obsah, f, "eVyskaPraporku", QStringLiteral("Výšk&a praporku:"));
    eSirkaPraporku = PoleVlastnosti::RadekEdit(Obsah, f, "eSirkaPraporku", QStringLiteral("Šíř&ka praporku:"));
    eNadZemi = PoleVlastnosti::RadekEdit(Obsah, f, "eNadZemi", QStringLiteral("&Nad terénem:"));
    auto *radek = new QHBoxLayout;
    MatTyce = PV::MaterialTlacitko(Obsah, "MatTyce", QStringLiteral("&Materiál tyče..."));
    MatPraporku = PV::MaterialTlacitko(Obsah, "MatPraporku", QStringLiteral("Mat. prapork&u..."));
    radek->addWidget(MatTyce);
    radek->addWidget(MatPraporku);
    f->addRow(radek);
    // Puts the focus on the first edit, the height of the pole.
    eVyskaTyce->setFocus();
}

TPraporekForm::~TPraporekForm() = default;

// The numbers go through the shared helper one by one, then the pole and the cloth each get their
// own merged material and frame.
void TPraporekForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tPraporek;
    DzCislo<T>(av, eVyskaTyce, &T::VyskaTyce);
    DzCislo<T>(av, ePrumerTyce, &T::PrumerTyce);
    DzCislo<T>(av, eVyskaPraporku, &T::VyskaPraporku);
    DzCislo<T>(av, eSirkaPraporku, &T::SirkaPraporku);
    DzCislo<T>(av, eNadZemi, &T::NadZemi);
    PV::Material(av, &T::MaterialTyce, *mMaterialTyce);
    PV::Material(av, &T::MaterialPraporku, *mMaterialPraporku);
    MatTyce->Nastav(mMaterialTyce.get());
    MatPraporku->Nastav(mMaterialPraporku.get());
}

void TPraporekForm::OKClick() {
    // The limits are applied while reading, not in the lambda: a pole height of 150 becomes 100
    // and a pole diameter of 3 becomes 2. Zero is allowed for all four sizes.
    const double vyskaTyce = std::clamp(UNI::NactiDesetinneCislo(eVyskaTyce), 0.0, 100.0);
    const double prumerTyce = std::clamp(UNI::NactiDesetinneCislo(ePrumerTyce), 0.0, 2.0);
    const double vyskaPraporku = std::clamp(UNI::NactiDesetinneCislo(eVyskaPraporku), 0.0, 100.0);
    const double sirkaPraporku = std::clamp(UNI::NactiDesetinneCislo(eSirkaPraporku), 0.0, 100.0);
    // Has no limits of its own, so a negative height above the ground is passed on as typed.
    const double nadZemi = UNI::NactiDesetinneCislo(eNadZemi);
    ZapisDoVsech([] { return std::make_unique<tPraporek>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPraporek *>(o);
                     // The limited numbers are ready at this point; the edits are passed as well
                     // so that a blank one can be told from a typed value.
                     PV::ZapisCislo(p->VyskaTyce, eVyskaTyce, vyskaTyce);
                     PV::ZapisCislo(p->PrumerTyce, ePrumerTyce, prumerTyce);
                     PV::ZapisCislo(p->VyskaPraporku, eVyskaPraporku, vyskaPraporku);
                     PV::ZapisCislo(p->SirkaPraporku, eSirkaPraporku, sirkaPraporku);
                     PV::ZapisCislo(p->NadZemi, eNadZemi, nadZemi);
                     PV::ZapisMaterial(p->MaterialTyce, *mMaterialTyce);
                     PV::ZapisMaterial(p->MaterialPraporku, *mMaterialPraporku);
                 });
    // The last step, as in the other forms: if the write throws, the method ends before the dialog
    // is closed with mrOk.
    done(ModalniVysledek::mrOk);
}
