/*
 * Runs the property dialog of one or several plants, with the frames it embeds for 3D drawing,
 * plant symbols and mulch, and a plain list for picking a taxon. Nastav folds the selected plants
 * into two objects, A and B, and a control shows a value where the two agree. On OK, ZapisRostliny
 * reads the controls into one scratch object and then copies the filled fields into the elements.
 * In between, handlers tie age, height and width together by the taxon's growth curve, and trunk
 * girth to diameter; the flags Nastavuji and Programove keep them from answering their own writes.
 */
#include "dialogs/features/ui/RostlinaForm.h"

#include "dialogs/features/ui/MulcovaciMaterialy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/NullableComboboxUtil.h"
#include "dialogs/features/ui/SrafovaniPodleBarvyKvetu.h"
#include "dialogs/features/ui/frCislovaniUPrvku.h"
#include "dialogs/features/ui/frFotografieKPrvku.h"
#include "dialogs/features/ui/frInventarizace.h"
#include "dialogs/features/ui/frZasahy.h"
#include "dialogs/features/ui/frKoty.h"
#include "dialogs/features/ui/frZnackaRostliny.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Prvky1.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/PrevodDrevin.h"
#include "plantdb/Rostlina.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/Prvky.h"
#include "survey/TabulkaInventarizace.h"
#include "survey/ui/frKodyInventarizace.h"

namespace {

// Numbers stored in smaller units round halves to the even neighbour.
int16_t NaSetiny(double m) { return int16_t(std::nearbyint(m * 100)); }

// A plant's size in metres, stored in centimetres of an Int16: nothing below 0 and nothing
// that would not fit.
constexpr double kNejvetsiRozmer = 327.67;

// A size read for OK: an empty field is 0 (left as it was); a text that is no number or lies
// outside the range gives the field the focus and a message that names the field and the range.
double NactiMetryProCm(QLineEdit *e, const QString &pole) {
    // The name and the range must be on the field before the number is read, because the read
    // itself does the refusing. The upper limit of 327.67 m becomes 32767 in NaSetiny, the largest
    // value an int16_t holds.
    UNI::NastavNazevPole(e, pole, QStringLiteral("m"));
    UNI::NastavRozsah(e, 0, kNejvetsiRozmer);
    return UNI::NactiDesetinneCislo(e);
}

int NactiCeleVRozsahu(QLineEdit *e, int lo, int hi) {
    const int v = UNI::NactiCeleCislo(e);
    // An empty field skips the range check and whatever was read goes back to the caller.
    // ZapisUdajeRostliny drops that value later, since Vyplneno is false for the field.
    if (!UNI::OrizniText(e->text()).isEmpty()) UNI::KontrolaRozsahuPole(e, v, lo, hi, true);
    return v;
}

// Decides for the number fields whether OK writes them. A typed 0 counts as filled; an empty field
// may just mean that the plants differ.
bool Vyplneno(const QLineEdit *e) { return !e->text().isEmpty(); }

// A number the elements share (else an empty field); OK on it left alone keeps every digit.
void SpolecneCislo(QLineEdit *e, bool shoda, double h) { UNI::ZobrazPresneCislo(e, h, !shoda); }

QLineEdit *NovyEdit(QWidget *rodic, const char *jmeno) {
    auto *e = new QLineEdit(rodic);
    // The name is used further on: the mulch frame builds the names of its arrow buttons from the
    // name of the field beside them.
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

QCheckBox *NovyCheck(const QString &text, QWidget *rodic, const char *jmeno) {
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

TRostlinaForm::tVyberTaxonu &VyberTaxonuFunkce() {
    // One function shared by the dialogs, created at first use and empty until NastavVyberTaxonu
    // sets it. While it is empty, VyberTaxon turns to the databank browser and then to the plain
    // list.
    static TRostlinaForm::tVyberTaxonu f;
    return f;
}

int VyberTaxonuOknem(QWidget *rodic, const tDreviny *databanka, int start, bool trvalky, bool dreviny) {
    TVyberTaxonuForm f(rodic);
    f.Nastav(databanka, start, trvalky, dreviny);
    // The result is an index into the databank, where 0 is a valid plant; that is why a cancelled
    // pick is -1 and callers test for 0 or more.
    return f.exec() == ModalniVysledek::mrOk ? f.Vybrana : -1;
}

// Lets the plain list stand where a databank browser is expected. It holds no state, so one
// instance serves every caller.
class tProhlizecSeznamem : public IProhlizecDrevin {
public:
    int VyberRostlinu(tProjekt *projekt, int pocatecni, bool trvalky, bool dreviny) override {
        // The interface passes no parent window, so the active modal one is taken; the list then
        // opens above the dialog that asked for it.
        return VyberTaxonuOknem(QApplication::activeModalWidget(),
                                RostlinyVProjektu::Databanka(RostlinyVProjektu::Dej(projekt)), pocatecni, trvalky,
                                dreviny);
    }
};

// Applies the text-rule: one element always, several only when something was typed.
void ZapisText(QString &pole, const QLineEdit *e, bool jeden) {
    // With one element an emptied field means the text is to be cleared. With several it may just
    // show that their texts differ, so it must not wipe them.
    if (jeden || !e->text().isEmpty()) pole = UNI::OrizniText(e->text());
}


} // namespace

// --- 3D drawing mode ------------------------------------------------------------------------

namespace {
struct tPolozkaKresleni {
    const char *text;
    uint8_t hodnota;
};
// The order here is the order of the list on screen. The stored value travels as item data and not
// as a position, so rows can move or be left out without changing what is saved.
constexpr tPolozkaKresleni kKresleni[] = {{"- dle nastavení -", kr_DleNastaveni},
                                          {"stínované", kr_Stinovane},
                                          {"staré kresby", kr_StareKresby},
                                          {"nové kresby", kr_NoveKresby},
                                          {"3D model", kr_3dModely}};
} // namespace

TfrKreslitVe3dVyberFrame::TfrKreslitVe3dVyberFrame(QWidget *parent) : QWidget(parent) {
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    eKreslit = new QComboBox(this);
    eKreslit->setObjectName(QStringLiteral("eKreslit"));
    eKreslit->setToolTip(QStringLiteral("Zvolte, jaký způsob zobrazení se použije pro 3D"));
    l->addWidget(eKreslit);
    Napln();
}

// Refills the list and leaves nothing chosen, so whoever needs the former choice has to restore
// it, as SetSmiDleNastaveni does.
void TfrKreslitVe3dVyberFrame::Napln() {
    eKreslit->clear();
    for (const auto &p : kKresleni)
        if (p.hodnota != kr_DleNastaveni || fSmiDleNastaveni) eKreslit->addItem(QString::fromUtf8(p.text), p.hodnota);
    eKreslit->setCurrentIndex(-1);
}

uint8_t TfrKreslitVe3dVyberFrame::GetHodnota() const {
    // No row chosen gives kr_Nezadano, which OKClick takes as "keep each plant's own mode".
    return eKreslit->currentIndex() < 0 ? uint8_t(kr_Nezadano) : uint8_t(eKreslit->currentData().toInt());
}

// A value missing from the list makes findData return -1, which clears the choice instead of
// showing a wrong one.
void TfrKreslitVe3dVyberFrame::SetHodnota(uint8_t hodnota) { eKreslit->setCurrentIndex(eKreslit->findData(hodnota)); }

bool TfrKreslitVe3dVyberFrame::JeNastaveno() const { return GetHodnota() != kr_Nezadano; }

void TfrKreslitVe3dVyberFrame::ZrusitNastaveni() { eKreslit->setCurrentIndex(-1); }

void TfrKreslitVe3dVyberFrame::SetSmiDleNastaveni(bool smi) {
    if (smi == fSmiDleNastaveni) return;
    // The choice is read before the refill, which clears it. If it was kr_DleNastaveni and that
    // row has just been taken away, the frame ends up with nothing chosen.
    const uint8_t h = GetHodnota();
    fSmiDleNastaveni = smi;
    Napln();
    SetHodnota(h);
}

// --- single-plant symbols ------------------------------------------------------------------

TfrJednotliveRostlinyFrame::TfrJednotliveRostlinyFrame(QWidget *parent) : QWidget(parent) {
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    eZnacka = new QComboBox(this);
    eZnacka->setObjectName(QStringLiteral("eZnacka"));
    eZnacka->setToolTip(QStringLiteral("Půdorysné značky pro rozmístění jednotlivých rostlin"));
    // The position in this list is the value itself, as GetHodnota returns the index. Rows may
    // therefore be added at the end, but not moved. Index 0 is the real choice "none"; -1 means
    // that nothing is chosen.
    eZnacka->addItems({QStringLiteral("- žádné -"), QStringLiteral("šikmé křížky malé"),
                       QStringLiteral("šikmé křížky velké "), QStringLiteral("rovné křížky malé"),
                       QStringLiteral("rovné křížky velké"), QStringLiteral("kolečka malá"),
                       QStringLiteral("kolečka velká")});
    l->addWidget(eZnacka);
}

int TfrJednotliveRostlinyFrame::GetHodnota() const { return eZnacka->currentIndex(); }

void TfrJednotliveRostlinyFrame::SetHodnota(int hodnota) {
    // An index outside the list clears the choice, so an unknown stored value is not shown as some
    // other symbol.
    eZnacka->setCurrentIndex(hodnota >= 0 && hodnota < eZnacka->count() ? hodnota : -1);
}

// --- mulch ----------------------------------------------------------------------------------

TfrMulcovaniFrame::TfrMulcovaniFrame(QWidget *parent) : QWidget(parent) {
    auto *f = new QFormLayout(this);
    eMulcovaniTloustka = NovyEdit(this, "eMulcovaniTloustka");
    eMulcovaniTloustka->setToolTip(QStringLiteral("Zadejte tloušťku mulčovací vrstvy (v metrech)"));
    auto *tlacitka = new QHBoxLayout();
    // The text is captured by value: the click comes long after this lambda's arguments are gone.
    auto tlacitko = [&](const QString &text, const QString &hint, const QString &hodnota) {
        auto *b = new QPushButton(text, this);
        b->setToolTip(hint);
        connect(b, &QPushButton::clicked, this, [this, hodnota] { eMulcovaniTloustka->setText(hodnota); });
        tlacitka->addWidget(b);
        return b;
    };
    bMulc0 = tlacitko(QStringLiteral("Žá&dné"), QStringLiteral("Bez mulčování"), QStringLiteral("0"));
    // The buttons name centimetres but the field holds metres, so 5 cm enters 0.05.
    bMulc5 = tlacitko(QStringLiteral("&5 cm"), QStringLiteral("Mulč 5 cm"), UNI::KratkyTvarCisla(0.05));
    bMulc7 = tlacitko(QStringLiteral("&7 cm"), QStringLiteral("Mulč 7 cm"), UNI::KratkyTvarCisla(0.07));
    bMulc10 = tlacitko(QStringLiteral("&10 cm"), QStringLiteral("Mulč 10 cm"), UNI::KratkyTvarCisla(0.1));
    eMulcovaniPolomer = NovyEdit(this, "eMulcovaniPolomer");
    eMulcovaniPolomer->setToolTip(QStringLiteral(
        "U jednotlivých rostlin je třeba zadat poloměr kruhu, který bude pokrytý mulčováním. Pokud je však "
        "rostlina umístěna uvnitř skupiny, která má již mulčování nastaveno, pak jednotlivé rostlině mulčování "
        "nezadávejte - bylo by započítáno dvakrát."));
    eMulcovaniNazevMaterialu = new QComboBox(this);
    eMulcovaniNazevMaterialu->setObjectName(QStringLiteral("eMulcovaniNazevMaterialu"));
    eMulcovaniNazevMaterialu->setEditable(true);
    eMulcovaniNazevMaterialu->setToolTip(QStringLiteral("Napište nebo vyberte materiál použitý pro mulčování"));
    MulcovaciMaterialy::VyplnNazvyMulcovani(eMulcovaniNazevMaterialu);
    // Filling an editable combo box selects its first row; without this reset a material nobody
    // chose would show.
    eMulcovaniNazevMaterialu->setCurrentIndex(-1);
    bPouzitMinulyMaterial = new QPushButton(QStringLiteral("↺"), this);
    bPouzitMinulyMaterial->setToolTip(QStringLiteral("Použít stejný mulčovací materiál jako minule"));
    // Stays off until Init finds that the project remembers a material.
    bPouzitMinulyMaterial->setEnabled(false);
    connect(bPouzitMinulyMaterial, &QPushButton::clicked, this, [this] {
        // The remembered material need not be in the list. If it is missing, it goes in as typed
        // text.
        const int i = eMulcovaniNazevMaterialu->findText(MinulyMulcovaciMaterial);
        if (i >= 0)
            eMulcovaniNazevMaterialu->setCurrentIndex(i);
        else
            eMulcovaniNazevMaterialu->setEditText(MinulyMulcovaciMaterial);
        // Choosing a row from code does not emit activated, so the texture has to be brought in
        // line by hand.
        NastavTexturuPodleNazvu();
    });
    // The signal activated comes from the user's choice alone. Filling the box from code therefore
    // leaves the material set by NastavUdajeRostliny untouched.
    connect(eMulcovaniNazevMaterialu, &QComboBox::activated, this, [this] { NastavTexturuPodleNazvu(); });
    MatMulcovani = new TfrMaterialUkazkaFrame(this);
    // The preview is bound to the member itself, so after the member changes a repaint is enough.
    MatMulcovani->Nastav(&mMulcovaciMaterial);
    auto *nazev = new QHBoxLayout();
    nazev->addWidget(eMulcovaniNazevMaterialu, 1);
    nazev->addWidget(bPouzitMinulyMaterial);
    // Puts a minus and a plus button beside a field. If an array is given, it receives them as
    // item 0 (down) and item 1 (up). The radius asks for them so that PovolPolomer can switch them
    // together with the field; the thickness passes null.
    auto sSipkami = [this](QLineEdit *e, const std::function<void(bool)> &posun, QPushButton **sipky) {
        auto *l = new QHBoxLayout();
        l->addWidget(e, 1);
        for (bool nahoru : {false, true}) {
            auto *b = new QPushButton(nahoru ? QStringLiteral("+") : QStringLiteral("−"), this);
            b->setObjectName(e->objectName() + (nahoru ? QStringLiteral("Nahoru") : QStringLiteral("Dolu")));
            b->setFixedWidth(28);
            connect(b, &QPushButton::clicked, this, [posun, nahoru] { posun(nahoru); });
            l->addWidget(b);
            if (sipky) sipky[nahoru ? 1 : 0] = b;
        }
        return l;
    };
    f->addRow(QStringLiteral("Tloušťka mulčování (0 = žádné) [m]:"),
              sSipkami(eMulcovaniTloustka, [this](bool n) { PosunTloustku(n); }, nullptr));
    f->addRow(QString(), tlacitka);
    lMulcovaniPolomer = new QLabel(QStringLiteral("Poloměr kruhu s mulčováním [m]:"), this);
    lMulcovaniPolomer->setBuddy(eMulcovaniPolomer);
    f->addRow(lMulcovaniPolomer, sSipkami(eMulcovaniPolomer, [this](bool n) { PosunPolomer(n); }, bPolomer));
    f->addRow(QStringLiteral("Použitý materiál:"), nazev);
    f->addRow(QString(), MatMulcovani);
}

// The page is found by its widget and not by a number, so the title lands on the right tab
// whatever the order of the pages.
void TRostlinaForm::StrankaObecneTrvalky() { Pages->setTabText(Pages->indexOf(pObecne), QStringLiteral("Obecné")); }

void TRostlinaForm::ZapisBarvu(const tBarva *e, TAlphaColor &kam) {
    // A control marked as holding differing colours, or one with colour 0, leaves the target as it
    // was. Colour 0 can therefore not be stored through here.
    if (!e->Ruzne && e->GetBarvaBgra() != 0) kam = e->GetBarvaBgra();
}

// Switching the field off does more than grey it: ZapisUdajeRostliny writes the radius just where
// the field is enabled.
void TfrMulcovaniFrame::PovolPolomer(bool povolit) {
    for (QWidget *w : std::initializer_list<QWidget *>{lMulcovaniPolomer, eMulcovaniPolomer, bPolomer[0], bPolomer[1]})
        w->setEnabled(povolit);
}

namespace {
// Moves the number in a field by one step, stopping at hi on the way up and at 0 on the way down.
// With a step of 0.01 and a limit of 1, 0.995 goes up to 1 and 0.004 goes down to 0.
void Posun(QLineEdit *e, double krok, double hi, bool nahoru, const QString &necitelnyNahoru) {
    double h = 0;
    try {
        // As OK reads it: "0.05" typed on a Czech desktop is a number, not an unreadable text.
        h = UNI::DesetinneCisloZTextu(e->text());
        // An infinite or undefined number joins the unreadable texts handled below; otherwise it
        // would pass through the arithmetic into the field.
        if (!std::isfinite(h)) throw ExHortana(QStringLiteral("mimo rozsah"));
    } catch (const std::exception &) {
        // A text that cannot be read is replaced and not stepped: up gives the caller's starting
        // value, down gives 0.
        e->setText(nahoru ? necitelnyNahoru : QStringLiteral("0"));
        return;
    }
    h = nahoru ? std::min(hi, h + krok) : std::max(0.0, h - krok);
    // Steps of a hundredth or a tenth are shown without the binary fraction's tail.
    e->setText(UNI::KratkyTvarCisla(std::round(h * 1000) / 1000));
}
} // namespace

void TfrMulcovaniFrame::PosunTloustku(bool nahoru) {
    // The limit of 1 m is the one NactiUdajeRostliny enforces at OK. An unreadable thickness
    // starts at 0.01 when stepped up.
    Posun(eMulcovaniTloustka, 0.01, 1, nahoru, UNI::KratkyTvarCisla(0.01));
}

// The radius moves by 0.1 up to 100, and an unreadable one becomes 0 in both directions.
void TfrMulcovaniFrame::PosunPolomer(bool nahoru) { Posun(eMulcovaniPolomer, 0.1, 100, nahoru, QStringLiteral("0")); }

void TfrMulcovaniFrame::NastavTexturuPodleNazvu() {
    const int i = eMulcovaniNazevMaterialu->findText(eMulcovaniNazevMaterialu->currentText());
    // Names typed freely are not in the list and the project's own names carry 0 as data, so both
    // ask for the texture of object 0. The preview repaints just when the call reports success.
    const int objekt = i >= 0 ? eMulcovaniNazevMaterialu->itemData(i).toInt() : 0;
    if (MulcovaciMaterialy::NastavTexturuMulce(objekt, mMulcovaciMaterial)) MatMulcovani->Prekresli();
}

void TfrMulcovaniFrame::Init(tProjekt *projekt) {
    // Without a project the list keeps its fixed names and the button for the last material stays
    // off.
    if (!projekt) return;
    QStringList nazvy;
    projekt->DejNazvyMulcovacihoMaterialu(nazvy);
    for (const QString &n : nazvy)
        if (!n.isEmpty() && eMulcovaniNazevMaterialu->findText(n) < 0) eMulcovaniNazevMaterialu->addItem(n, 0);
    // The project's own names among the fixed ones, one sorted list to look through.
    MulcovaciMaterialy::SeradNazvy(eMulcovaniNazevMaterialu);
    MinulyMulcovaciMaterial = projekt->MinulyMulcovaciMaterial;
    bPouzitMinulyMaterial->setEnabled(!MinulyMulcovaciMaterial.isEmpty());
}

// --- taxon picker ---------------------------------------------------------------------------

TVyberTaxonuForm::TVyberTaxonuForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Výběr rostliny"));
    eHledat = new QLineEdit(pHlavni);
    eHledat->setObjectName(QStringLiteral("eHledat"));
    eHledat->setPlaceholderText(QStringLiteral("Hledat (vědecký nebo český název)"));
    Seznam = new QListWidget(pHlavni);
    Seznam->setObjectName(QStringLiteral("Seznam"));
    Seznam->setMinimumSize(420, 320);
    fHlavniLayout->addWidget(eHledat);
    fHlavniLayout->addWidget(Seznam, 1);
    connect(eHledat, &QLineEdit::textChanged, this, [this] { Filtruj(); });
    connect(Seznam, &QListWidget::itemDoubleClicked, this, [this] { OKClick(); });
}

void TVyberTaxonuForm::Nastav(const tDreviny *databanka, int start, bool trvalky, bool dreviny) {
    Seznam->clear();
    if (!databanka) return;
    for (int i = 0; i < databanka->PocetPolozekCelkem(); ++i) {
        const tDrevina *d = databanka->RStrom_P(i);
        // Empty places in the databank are skipped, and so are plants of a kind not asked for.
        // With both flags set, woody plants and perennials are listed together.
        if (!d || !((dreviny && d->JeDrevina()) || (trvalky && d->JeTrvalka()))) continue;
        const QString lat = DrevinyDat::DejLatinskyNazev(*d), ces = DrevinyDat::DejNarodniNazev(*d);
        // Giving the list as parent appends the item and makes the list its owner.
        auto *polozka = new QListWidgetItem(ces.isEmpty() ? lat : lat + QStringLiteral(" – ") + ces, Seznam);
        // Rows and databank indexes drift apart as soon as one plant is skipped, so the row
        // carries its index; OKClick returns that and not the row number.
        polozka->setData(Qt::UserRole, i);
        if (i == start) Seznam->setCurrentItem(polozka);
    }
    // If the starting plant is not in the list, or none was given, the first row is chosen so that
    // OK has something to take.
    if (!Seznam->currentItem() && Seznam->count() > 0) Seznam->setCurrentRow(0);
}

void TVyberTaxonuForm::Filtruj() {
    // Filtering hides rows and removes none, so shortening the text brings them back. The search
    // covers both names, as the row's text holds the two.
    const QString hledany = eHledat->text().trimmed();
    QListWidgetItem *prvni = nullptr;
    for (int i = 0; i < Seznam->count(); ++i) {
        QListWidgetItem *p = Seznam->item(i);
        const bool ukazat = hledany.isEmpty() || p->text().contains(hledany, Qt::CaseInsensitive);
        p->setHidden(!ukazat);
        if (ukazat && !prvni) prvni = p;
    }
    // A chosen row stays chosen while it is visible; otherwise the first match takes over. With no
    // match prvni is null, which clears the choice, and OKClick then refuses.
    if (!Seznam->currentItem() || Seznam->currentItem()->isHidden()) Seznam->setCurrentItem(prvni);
}

void TVyberTaxonuForm::OKClick() {
    QListWidgetItem *p = Seznam->currentItem();
    // A hidden row is not accepted, since the user cannot see what would be picked. The dialog
    // stays open after the message.
    if (!p || p->isHidden()) {
        Dialogy::Aktualni().Zprava(QStringLiteral("Výběr rostliny"), QStringLiteral("Vyberte rostlinu ze seznamu."));
        return;
    }
    // Stored before closing, because VyberTaxonuOknem reads it once exec has returned.
    Vybrana = p->data(Qt::UserRole).toInt();
    done(ModalniVysledek::mrOk);
}

namespace VyberTaxonu {
IProhlizecDrevin *ProhlizecSeznamem() {
    // The object lives until the program ends and belongs to this function, so whoever registers
    // it must not delete it.
    static tProhlizecSeznamem prohlizec;
    return &prohlizec;
}
} // namespace VyberTaxonu

// --- the plant dialog -----------------------------------------------------------------------

TRostlinaForm::tVyberTaxonu TRostlinaForm::NastavVyberTaxonu(tVyberTaxonu vyber) {
    // Hands back the previous function so that the caller can restore it afterwards.
    tVyberTaxonu stary = VyberTaxonuFunkce();
    VyberTaxonuFunkce() = std::move(vyber);
    return stary;
}

TRostlinaForm::TRostlinaForm(QWidget *parent) : TVecForm(parent), RostlinaPracovni(std::make_unique<tRostlinaObj>()) {
    setWindowTitle(QStringLiteral("Rostlina"));
    auto *hlavni = new QVBoxLayout(Obsah);
    hlavni->setContentsMargins(0, 0, 0, 0);
    Pages = new QTabWidget(Obsah);
    // All nine page titles stay in sight: the dialog opens as wide as its tab row instead of
    // hiding the survey, treatment and photo pages behind scroll arrows.
    Pages->setUsesScrollButtons(false);
    hlavni->addWidget(Pages);
    // Adds a page at the end. The general page must be made first, since showEvent opens the
    // dialog on index 0.
    auto stranka = [&](const QString &nazev) {
        auto *w = new QWidget(Pages);
        Pages->addTab(w, nazev);
        return w;
    };
    pObecne = stranka(QStringLiteral("Obecné údaje"));
    pUpresneni = stranka(QStringLiteral("Upřesnění"));
    pCislovani = stranka(QStringLiteral("Číslování"));
    pMulcovani = stranka(QStringLiteral("Mulčování"));
    pSrafovani = stranka(QStringLiteral("Šrafování"));
    pInventarizace1 = stranka(QStringLiteral("Inventarizace I."));
    pInventarizace2 = stranka(QStringLiteral("Inventarizace II."));
    pOsetreni = stranka(QStringLiteral("Ošetření"));
    pFotografie = stranka(QStringLiteral("Fotografie"));
    pObecne->setProperty("HelpContext", 152);
    pUpresneni->setProperty("HelpContext", 151);

    // General page
    fObecne = new QFormLayout(pObecne);
    bTaxon = new QPushButton(QStringLiteral("Změnit ta&xon"), pObecne);
    bTaxon->setObjectName(QStringLiteral("bTaxon"));
    bTaxon->setToolTip(QStringLiteral("Změnit taxon"));
    eLat = new QLabel(pObecne);
    eCes = new QLabel(pObecne);
    // The plant's names (a cultivar's, the user's own plant's) may be long: they break into
    // lines rather than widening the dialog.
    eLat->setWordWrap(true);
    eCes->setWordWrap(true);
    fObecne->addRow(bTaxon, eLat);
    fObecne->addRow(QString(), eCes);
    ePlanovana = NovyCheck(QStringLiteral("&Nová výsadba"), pObecne, "ePlanovana");
    ePlanovana->setToolTip(QStringLiteral(
        "Zapněte, pokud se jedná o nově plánovanou rostlinu; u stávajících rostlin vypněte"));
    eKontrolovat = NovyCheck(QStringLiteral("Kontrolov&at"), pObecne, "eKontrolovat");
    eKontrolovat->setToolTip(
        QStringLiteral("Kontrolovat, zda rostlina neporušuje ochranné pásmo sítí technického vybavení"));
    eZahrnDoLeg = NovyCheck(QStringLiteral("Zahrnout do &seznamů rostlin"), pObecne, "eZahrnDoLeg");
    eZahrnDoLeg->setToolTip(QStringLiteral(
        "Vypněte, pokud se rostlina nemá objevit v seznamu rostlin ani v inventarizaci (např. proto, že se "
        "nachází na sousedním pozemku apod.)"));
    fObecne->addRow(ePlanovana);
    fObecne->addRow(eKontrolovat);
    fObecne->addRow(eZahrnDoLeg);
    // Age, sizes and coefficient sit in a widget of their own so that PovolPodleTaxonu can hide
    // them together when the plants are of different taxa.
    eRozmery = new QWidget(pObecne);
    eRozmery->setObjectName(QStringLiteral("eRozmery"));
    auto *fr = new QFormLayout(eRozmery);
    fr->setContentsMargins(0, 0, 0, 0);
    eVek = NovyEdit(eRozmery, "eVek");
    eVyska = NovyEdit(eRozmery, "eVyska");
    eSirka = NovyEdit(eRozmery, "eSirka");
    eKoef = NovyEdit(eRozmery, "eKoef");
    eKoef->setToolTip(QStringLiteral(
        "Zadejte koeficient menší než 100, pokud má rostlina růst pomaleji a dosáhnout menší velikosti, nebo větší "
        "než 100, má-li růst rychleji"));
    eSvazat = NovyCheck(QStringLiteral("Svázat hodnoty &růstovou křivkou"), eRozmery, "eSvazat");
    eSvazat->setToolTip(QStringLiteral("Svázat hodnoty růstovou křivkou"));
    // The link to the growth curve is on from the start. Its handler listens to clicked, so
    // ticking the box from code sets off no calculation.
    eSvazat->setChecked(true);
    fr->addRow(QStringLiteral("Vě&k:"), eVek);
    fr->addRow(QStringLiteral("&Výška:"), eVyska);
    fr->addRow(QStringLiteral("&Šířka:"), eSirka);
    fr->addRow(QStringLiteral("Ko&eficient růstu (%):"), eKoef);
    fr->addRow(eSvazat);
    lRustPoznamka = new QLabel(eRozmery);
    lRustPoznamka->setObjectName(QStringLiteral("lRustPoznamka"));
    // One line kept for it, so that the dialog does not move as the note comes and goes.
    lRustPoznamka->setMinimumHeight(lRustPoznamka->fontMetrics().height());
    fr->addRow(lRustPoznamka);
    fObecne->addRow(eRozmery);
    frKreslit = new TfrKreslitVe3dVyberFrame(pObecne);
    fObecne->addRow(QStringLiteral("Ve 3D:"), frKreslit);
    eJednoduchyObrys = NovyCheck(QStringLiteral("&Jednoduchý obrys (v půdoryse)"), pObecne, "eJednoduchyObrys");
    frJednotliveRostliny = new TfrJednotliveRostlinyFrame(pObecne);
    lJednotliveRostliny = new QLabel(QStringLiteral("Rozmístění:"), pObecne);
    fObecne->addRow(eJednoduchyObrys);
    fObecne->addRow(lJednotliveRostliny, frJednotliveRostliny);
    // These controls stay hidden in the plain plant dialog, which neither fills nor stores them.
    eJednoduchyObrys->hide();
    frJednotliveRostliny->hide();
    lJednotliveRostliny->hide();

    // Refinement page
    fUpresneni = new QFormLayout(pUpresneni);
    eKacet = NovyEdit(pUpresneni, "eKacet");
    eMaxVyska = NovyEdit(pUpresneni, "eMaxVyska");
    eMaxVyska->setToolTip(QStringLiteral(
        "Použijte k omezení růstu dřeviny; vhodné u živých plotů, popínavých dřevin (jinak přerostou oporu...) "
        "apod."));
    eStdVyska = new QLabel(pUpresneni);
    eVlastniTvar = NovyCheck(QStringLiteral("Vlastní &tvar koruny"), pUpresneni, "eVlastniTvar");
    eVlastniTvar->setToolTip(QStringLiteral(
        "Zadat pro tuto rostlinu vlastní tvar koruny (jinak se použije tvar načtený z databanky)"));
    frZnacka = new TZnackaRostlinyFrame(pUpresneni);
    frZnacka->setObjectName(QStringLiteral("frZnacka"));
    eNadTerenem = NovyEdit(pUpresneni, "eNadTerenem");
    eNadTerenem->setToolTip(QStringLiteral(
        "Zadejte, jak vysoko nad terénem má být rostlina zobrazena (výjimečné použití - rostlina na balkóně apod.)"));
    eNeuvadetMnozstvi = NovyCheck(QStringLiteral("&Neuvádět množství rostlin"), pUpresneni, "eNeuvadetMnozstvi");
    // NastavUdajeRostliny fills this box but ZapisUdajeRostliny does not write it, so a dialog
    // that shows it has to store it as well.
    eNeuvadetMnozstvi->hide();
    // Each label names its field, so that Alt and the underlined letter move into it.
    auto *lKacet =
        new QLabel(QStringLiteral("Po kolika &letech bude rostlina odstraněna (-1 - nebude odstraněna):"), pUpresneni);
    lKacet->setBuddy(eKacet);
    fUpresneni->addRow(lKacet);
    fUpresneni->addRow(eKacet);
    auto *lMaxVyska = new QLabel(QStringLiteral("&Maximální výška rostliny (m) (0 - výška není omezena):"), pUpresneni);
    lMaxVyska->setBuddy(eMaxVyska);
    fUpresneni->addRow(lMaxVyska);
    fUpresneni->addRow(eMaxVyska);
    fUpresneni->addRow(eStdVyska);
    fUpresneni->addRow(eVlastniTvar);
    pTvar = new QGroupBox(QStringLiteral("Vlastní tvar:"), pUpresneni);
    pTvar->setObjectName(QStringLiteral("pTvar"));
    auto *lTvar = new QHBoxLayout(pTvar);
    pxTvar = new QWidget(pTvar);
    pxTvar->setObjectName(QStringLiteral("pxTvar"));
    pxTvar->setToolTip(QStringLiteral("Vlastní tvar koruny (liší-li se od standardního tvaru v databance)"));
    pxTvar->setFixedSize(64, 64);
    // The box is a plain widget: eventFilter draws the outline into it and turns a click on it
    // into editing.
    pxTvar->installEventFilter(this);
    bUpravitTvar = new QPushButton(QStringLiteral("&Upravit tvar"), pTvar);
    bUpravitTvar->setObjectName(QStringLiteral("bUpravitTvar"));
    bUpravitTvar->setToolTip(QStringLiteral("Upravit tvar koruny"));
    // Push buttons in a dialog are auto-default, so Enter could press this one; switched off,
    // Enter does not open the outline editor.
    bUpravitTvar->setAutoDefault(false);
    lTvar->addWidget(pxTvar);
    lTvar->addWidget(bUpravitTvar);
    lTvar->addStretch(1);
    fUpresneni->addRow(pTvar);
    connect(bUpravitTvar, &QPushButton::clicked, this, [this] { UpravitTvar(); });
    fUpresneni->addRow(frZnacka);
    fUpresneni->addRow(QStringLiteral("Nad terénem:"), eNadTerenem);
    fUpresneni->addRow(eNeuvadetMnozstvi);

    // Numbering page
    auto *vc = new QVBoxLayout(pCislovani);
    frKoty = new TfrKotyFrame(pCislovani);
    eKotaPresKmen = NovyCheck(QStringLiteral("&Kóta přes značku kmene"), pCislovani, "eKotaPresKmen");
    eKotaPresKmen->setToolTip(QStringLiteral(
        "Zapněte, pokud chcete zobrazit automaticky umístěnou kótu doprostřed značky, přes značku kmene"));
    eKotaVzdyDovnitr = NovyCheck(QStringLiteral("Kóta &vždy uvnitř značky"), pCislovani, "eKotaVzdyDovnitr");
    eKotaVzdyDovnitr->setToolTip(QStringLiteral(
        "Zapněte, pokud chcete kótu zobrazit vždy uvnitř značky rostliny, i když se do značky nevejde"));
    frKotaUpresneni = new TfrCislovaniUPrvkuFrame(pCislovani);
    frKotaUpresneni->Init();
    vc->addWidget(frKoty);
    vc->addWidget(frKotaUpresneni);
    vc->addWidget(eKotaPresKmen);
    vc->addWidget(eKotaVzdyDovnitr);
    vc->addStretch(1);

    // Mulch and hatching pages
    auto *vm = new QVBoxLayout(pMulcovani);
    frMulc = new TfrMulcovaniFrame(pMulcovani);
    vm->addWidget(frMulc);
    vm->addStretch(1);
    auto *vs = new QVBoxLayout(pSrafovani);
    frSrafovani = new TfrSrafovaniFrame(pSrafovani);
    vs->addWidget(frSrafovani);
    bSrafovaniPodleBarvyKvetu = new QPushButton(QStringLiteral("&Šrafování podle barvy květů..."), pSrafovani);
    bSrafovaniPodleBarvyKvetu->setObjectName(QStringLiteral("bSrafovaniPodleBarvyKvetu"));
    bSrafovaniPodleBarvyKvetu->setToolTip(QStringLiteral("Šrafování podle barvy květů"));
    connect(bSrafovaniPodleBarvyKvetu, &QPushButton::clicked, this, [this] { SrafovaniPodleBarvyKvetu(); });
    vs->addWidget(bSrafovaniPodleBarvyKvetu);
    vs->addStretch(1);

    // Tree survey
    auto *fi = new QFormLayout(pInventarizace1);
    eInvKod = NovyEdit(pInventarizace1, "eInvKod");
    eInvKod->setToolTip(QStringLiteral(
        "Zde můžete zadat kód, pod kterým máte rostlinu zanesenou ve vašich inventarizačních podkladech"));
    pInvKodDuplicita =
        new QLabel(QStringLiteral("Zadaný inventarizační kód je už použitý u jiného prvku."), pInventarizace1);
    pInvKodDuplicita->setStyleSheet(QStringLiteral("color: #b00000"));
    // Hidden until ZobrazDuplicituInvKodu finds the code on another element.
    pInvKodDuplicita->hide();
    pInvKodFotografie =
        new QLabel(QStringLiteral("Kód nelze změnit, protože jsou k rostlině připojeny fotografie pojmenované podle "
                                  "něj. Změnit jej lze až po odebrání fotografií."),
                   pInventarizace1);
    pInvKodFotografie->setObjectName(QStringLiteral("pInvKodFotografie"));
    pInvKodFotografie->setWordWrap(true);
    pInvKodFotografie->hide();
    eObvodKmene = NovyEdit(pInventarizace1, "eObvodKmene");
    eObvodKmene->setToolTip(QStringLiteral(
        "Zadává se obvod kmene v centimetrech; u vícekmenných rostlin oddělte jednotlivé údaje středníkem, např. "
        "takto: \"64;80\""));
    ePrumerKmene = NovyEdit(pInventarizace1, "ePrumerKmene");
    ePrumerKmene->setToolTip(QStringLiteral(
        "Inventarizace: zde můžete zadat průměr kmene, bude přepočítán na obvod; u vícekmenných rostlin oddělte "
        "jednotlivé údaje středníkem, např. takto: \"0,3;0,45\""));
    eNasazeniKoruny = NovyEdit(pInventarizace1, "eNasazeniKoruny");
    ePrumerKorunyM = NovyEdit(pInventarizace1, "ePrumerKorunyM");
    eSadHodnota = new QComboBox(pInventarizace1);
    eSadHodnota->setObjectName(QStringLiteral("eSadHodnota"));
    // The stored value is the position in the list and not the mark: "5" is saved as 1, "4,5" as 2
    // and "1" as 9. Index 0 stands for unknown. Changing the order would change the meaning of
    // saved plants.
    eSadHodnota->addItems({QStringLiteral("- ? -"), QStringLiteral("5"), QStringLiteral("4,5"), QStringLiteral("4"),
                           QStringLiteral("3,5"), QStringLiteral("3"), QStringLiteral("2,5"), QStringLiteral("2"),
                           QStringLiteral("1,5"), QStringLiteral("1")});
    eSadHodnota->setToolTip(QStringLiteral(
        "Zde vyberte sadovnickou hodnotu dřeviny; může se použít pro barevné odlišení v půdoryse"));
    eDidaktickaHodnota = new QComboBox(pInventarizace1);
    eDidaktickaHodnota->setObjectName(QStringLiteral("eDidaktickaHodnota"));
    // Here too the position is stored, and it happens to equal the number shown: "1" is at index 1
    // and "5" at index 5.
    eDidaktickaHodnota->addItems({QStringLiteral("- ? -"), QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    eDidaktickaHodnota->setToolTip(
        QStringLiteral("Didaktická hodnota se využije především ve školních sbírkách apod."));
    ePoznamkaKInventarizaci = NovyEdit(pInventarizace1, "ePoznamkaKInventarizaci");
    ePoznamkaKInventarizaci->setToolTip(
        QStringLiteral("Libovolná další poznámka (např. že se jedná o dvoják apod.)"));
    fi->addRow(QStringLiteral("Kó&d rostliny (poř. číslo apod.):"), eInvKod);
    fi->addRow(pInvKodDuplicita);
    fi->addRow(pInvKodFotografie);
    fi->addRow(QStringLiteral("Obvod(y) kmene/kmenů [cm]:"), eObvodKmene);
    fi->addRow(QStringLiteral("Průměr kmene [m]:"), ePrumerKmene);
    fi->addRow(QStringLiteral("Výška nasazení koruny [m]:"), eNasazeniKoruny);
    fi->addRow(QStringLiteral("Průměr koruny [m]:"), ePrumerKorunyM);
    frFyziologickeStari = new TfrFyziologickeStari(pInventarizace1);
    frFunkcniVyznam = new TfrFunkcniVyznam(pInventarizace1);
    frEstetickyVyznam = new TfrEstetickyVyznam(pInventarizace1);
    fi->addRow(frFyziologickeStari);
    fi->addRow(QStringLiteral("Sadovnická &hodnota:"), eSadHodnota);
    fi->addRow(QStringLiteral("Didaktická hodnota:"), eDidaktickaHodnota);
    fi->addRow(frFunkcniVyznam);
    fi->addRow(frEstetickyVyznam);
    fi->addRow(QStringLiteral("&Poznámka k inventarizaci:"), ePoznamkaKInventarizaci);

    auto *fi2 = new QFormLayout(pInventarizace2);
    eZdravotniStav = NovyEdit(pInventarizace2, "eZdravotniStav");
    eZdravotniStav->setToolTip(QStringLiteral("Zdravotní stav - textová poznámka"));
    ePoskozeniKorenu = NovyCheck(QStringLiteral("Poškození &kořenů"), pInventarizace2, "ePoskozeniKorenu");
    ePoskozeniKmene = NovyCheck(QStringLiteral("Poškození k&mene"), pInventarizace2, "ePoskozeniKmene");
    ePoskozeniKoruny = NovyCheck(QStringLiteral("Poškození ko&runy"), pInventarizace2, "ePoskozeniKoruny");
    eProvozniBezpecnost = NovyEdit(pInventarizace2, "eProvozniBezpecnost");
    eGpsPoziceAutomaticky = NovyCheck(QStringLiteral("Nejsou-li &GPS souřadnice zadané, určit je automaticky"),
                                      pInventarizace2, "eGpsPoziceAutomaticky");
    eGpsPoziceAutomaticky->setToolTip(QStringLiteral(
        "Pokud volbu zapnete a nevyplníte GPS souřadnice, program je dopočítá podle umístění rostliny (dopočítané "
        "hodnoty se projeví např. v inventarizačních seznamech)."));
    frGpsSouradnice = new TfrGpsFrame(pInventarizace2);
    // The two fields belong to the GPS frame; the dialog keeps pointers to them so that filling
    // and writing can reach them directly.
    eGpsSirka = frGpsSouradnice->eGpsSirka;
    eGpsDelka = frGpsSouradnice->eGpsDelka;
    frZdravotniStav = new TfrZdravotniStav(pInventarizace2);
    fi2->addRow(frZdravotniStav);
    fi2->addRow(QStringLiteral("Poznámka ke zdravotnímu stavu:"), eZdravotniStav);
    fi2->addRow(ePoskozeniKorenu);
    fi2->addRow(ePoskozeniKmene);
    fi2->addRow(ePoskozeniKoruny);
    fi2->addRow(QStringLiteral("Provozní bezpečnost:"), eProvozniBezpecnost);
    fi2->addRow(eGpsPoziceAutomaticky);
    fi2->addRow(frGpsSouradnice);

    auto *fo = new QFormLayout(pOsetreni);
    frZasahy = new TfrZasahyFrame(pOsetreni);
    fo->addRow(frZasahy);
    eDoporucenyZasah = NovyEdit(pOsetreni, "eDoporucenyZasah");
    eDoporucenyZasah->setToolTip(QStringLiteral("Např. pokyn k vykácení apod."));
    fo->addRow(QStringLiteral("Poznámka k zásahu:"), eDoporucenyZasah);

    auto *vf = new QVBoxLayout(pFotografie);
    frFotografie = new TfrFotografieKPrvkuFrame(pFotografie);
    vf->addWidget(frFotografie);

    connect(bTaxon, &QPushButton::clicked, this, [this] { VyberTaxon(); });
    // The order matters: the texts of the linked fields must be noted before the calculation
    // overwrites them, or VratRust would have nothing older to put back. The handlers of height,
    // coefficient and width below follow the same order.
    connect(eVek, &QLineEdit::textChanged, this, [this] {
        ZacatekUpravyRustu(eVek);
        ZmenaVeku();
    });
    // Forgetting the source makes the next edit note fresh texts. When the link is switched on,
    // height and width are at once recalculated from the age; when it is switched off, ZmenaVeku
    // returns without doing anything.
    connect(eSvazat, &QCheckBox::clicked, this, [this] {
        fRustZdroj = nullptr;
        lRustPoznamka->clear();
        ZmenaVeku();
    });
    connect(eVyska, &QLineEdit::textChanged, this, [this] {
        ZacatekUpravyRustu(eVyska);
        ZmenaVysky();
    });
    // A changed coefficient keeps the height and finds a new age and width for it, hence the
    // height's handler.
    connect(eKoef, &QLineEdit::textChanged, this, [this] {
        ZacatekUpravyRustu(eKoef);
        ZmenaVysky();
    });
    connect(eSirka, &QLineEdit::textChanged, this, [this] {
        ZacatekUpravyRustu(eSirka);
        ZmenaSirky();
    });
    connect(eObvodKmene, &QLineEdit::textChanged, this, [this] { ZmenaObvodu(); });
    connect(ePrumerKmene, &QLineEdit::textChanged, this, [this] { ZmenaPrumeru(); });
    connect(eInvKod, &QLineEdit::textChanged, this, [this] { ZobrazDuplicituInvKodu(); });
    // The signal clicked comes from the user alone, so filling the box in Nastav does not mark the
    // outline as changed. UpravitTvar, which ticks the box from code, sets the mark itself.
    connect(eVlastniTvar, &QCheckBox::clicked, this, [this] {
        fVlastniTvarZmenen = true;
        PovolTvar();
    });
}

// Defined here, where the types held by the unique_ptr members are complete; destroying those
// members needs that.
TRostlinaForm::~TRostlinaForm() = default;

bool TRostlinaForm::JednaRostlina() const { return v && v->Count() == 1; }

tProjekt *TRostlinaForm::Projekt() const { return Okno ? Okno->Projekt : nullptr; }

tSpendlikyProjektu *TRostlinaForm::SpendlikyProjektu() const {
    tProjekt *p = Projekt();
    return p ? &p->Spendliky : nullptr;
}

const tDreviny *TRostlinaForm::Databanka() const {
    return RostlinyVProjektu::Databanka(RostlinyVProjektu::Dej(Projekt()));
}

void TRostlinaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    // The counted codes belong to the former selection and window. They must go before the fill,
    // because setting the code field below already asks for duplicates.
    fKodyJinych.reset();
    fSrafovaniZvoleno = false;
    // Comes before the rest because the steps below read v and Okno.
    TVecForm::Nastav(av, aOkno, aNovy);
    // A derived dialog fills its own element class.
    if (typeid(*this) != typeid(TRostlinaForm)) return;
    // Adds to the list of materials and sorts it, so it runs before the fill, which sets the name
    // to be shown.
    frMulc->Init(Projekt());
    // Setting a text emits textChanged just as typing does. Without this flag, filling the age
    // would recalculate height and width over the stored sizes.
    Nastavuji = true;
    try {
        // A stays the first plant. B starts as its copy and takes a later plant's value just where
        // that differs from A, so a difference once found is not lost. Heights above ground of 0,
        // 2 and 0 leave A at 0 and B at 2: not shared. The selection must hold at least one
        // element.
        tRostlina A(nullptr), B(nullptr);
        A.Assign(av->GetItem(0));
        B.Assign(av->GetItem(0));
        for (int i = 1; i < av->Count(); ++i) {
            const auto *p = dynamic_cast<const tRostlina *>(av->GetItem(i));
            // Elements that are not plants take no part in the comparison, just as OKClick passes
            // over them when writing.
            if (!p) continue;
            if (p->NadTerenem != A.NadTerenem) B.NadTerenem = p->NadTerenem;
            if (p->Kreslit != A.Kreslit) B.Kreslit = p->Kreslit;
            B.r.Kombinuj(A.r, p->r);
            B.Srafovani.Kombinuj(A.Srafovani, p->Srafovani);
        }
        NastavUdajeRostliny(A.r, B.r);
        NastavSpolecne(A.NadTerenem, B.NadTerenem, A.Kreslit, B.Kreslit, A.Srafovani, B.Srafovani);
    } catch (...) {
        // A failed fill must not leave the flag set, or the growth link would stay silent for as
        // long as the dialog is open.
        Nastavuji = false;
        PovolAkcePodlePoctu();
        throw;
    }
    Nastavuji = false;
    // After a fill no field counts as the one being typed into, so the first key pressed notes the
    // texts just shown.
    fRustZdroj = nullptr;
    lRustPoznamka->clear();
    PovolAkcePodlePoctu();
}

// Handles what lies on the element itself and not in its plant data. A drawing mode that is not
// shared is cleared, and OKClick then leaves each element its own.
void TRostlinaForm::NastavSpolecne(double nadTerenemA, double nadTerenemB, uint8_t kreslitA, uint8_t kreslitB,
                                   const tSrafovaniVPudoryseObj &srA, const tSrafovaniVPudoryseObj &srB) {
    SpolecneCislo(eNadTerenem, nadTerenemA == nadTerenemB, nadTerenemA);
    if (kreslitA == kreslitB)
        frKreslit->SetHodnota(kreslitA);
    else
        frKreslit->ZrusitNastaveni();
    frSrafovani->Nastav(&srA, &srB);
}

void TRostlinaForm::NastavUdajeRostliny(const tRostlinaObj &A, const tRostlinaObj &B) {
    const bool vice = v && v->Count() > 1;
    const bool stejnyTaxon = A.Rost == B.Rost;
    fJedenTaxon = stejnyTaxon;
    PovolPodleTaxonu();
    // With differing taxa, or none, the working taxon is -1, and ZapisUdajeRostliny does not write
    // that value.
    RostlinaPracovni->Rost = stejnyTaxon && A.Rost >= 0 ? A.Rost : -1;
    RostlinaPracovni->Tvar = B.Tvar;
    ZobrazTaxon();

    PriznakyDialogu::NastavCheckboxPodlePriznaku(rpNovaVysadba, uint32_t(A.Par), uint32_t(B.Par), false, vice,
                                                 ePlanovana);
    PriznakyDialogu::NastavCheckboxPodlePriznaku(rpKontrolovat, uint32_t(A.Par), uint32_t(B.Par), false, vice,
                                                 eKontrolovat);
    // The flag says the opposite of the box: rpMimoSeznamy set means the plant is left out of the
    // lists, so the box shows it inverted. The write uses the same inversion.
    PriznakyDialogu::NastavCheckboxPodlePriznaku(rpMimoSeznamy, uint32_t(A.Par), uint32_t(B.Par), true, vice,
                                                 eZahrnDoLeg);
    PriznakyDialogu::NastavCheckboxPodlePriznaku(rpVlastniTvar, uint32_t(A.Par), uint32_t(B.Par), false, vice,
                                                 eVlastniTvar);
    eVek->setText(A.Vek == B.Vek ? QString::number(A.Vek) : QString());
    // Sizes are stored in centimetres and shown in metres: 250 appears as 2.5.
    SpolecneCislo(eVyska, A.Vyska == B.Vyska, A.Vyska / 100.0);
    SpolecneCislo(eSirka, A.Sirka == B.Sirka, A.Sirka / 100.0);
    eKoef->setText(A.KoeficientRustu == B.KoeficientRustu ? QString::number(A.KoeficientRustu) : QString());
    eKacet->setText(A.Kacet == B.Kacet ? QString::number(A.Kacet) : QString());
    SpolecneCislo(eMaxVyska, A.OmezenaVyska == B.OmezenaVyska, A.OmezenaVyska / 100.0);
    // A value of -1 stands for symbols that differ; the write accepts 0 and above alone.
    frZnacka->NastavZnacku(A.Znacka == B.Znacka ? A.Znacka : int16_t(-1));
    UNI::SpolecnaHodnotaCheckBox(eNeuvadetMnozstvi, A.NeuvadetMnozstvi, B.NeuvadetMnozstvi);

    // Label and numbering
    PriznakyDialogu::NastavCheckboxPodlePriznaku(rpSkrytaKota, uint32_t(A.Par), uint32_t(B.Par), true, vice,
                                                 frKoty->eKotaZobrazit);
    PriznakyDialogu::NastavCheckboxPodlePriznaku(rpVynesenaKota, uint32_t(A.Par), uint32_t(B.Par), false, vice,
                                                 frKoty->eKotaVynesena);
    PriznakyDialogu::NastavCheckboxPodlePriznaku(1, A.Kota.par, B.Kota.par, false, vice, frKoty->eKotaBezVynaseci);
    PriznakyDialogu::NastavCheckboxPodlePriznaku(2, A.Kota.par, B.Kota.par, false, vice, frKoty->eKotaBezPodtrzeni);
    frKoty->eKotaZarovnani->setCurrentIndex(A.Kota.Zarovnani == B.Kota.Zarovnani ? A.Kota.Zarovnani : -1);
    frKotaUpresneni->Nastav(&A.KotaUpresneni, &B.KotaUpresneni, vice);
    UNI::SpolecnaHodnotaCheckBox(eKotaPresKmen, A.KotaPresKmen, B.KotaPresKmen);
    UNI::SpolecnaHodnotaCheckBox(eKotaVzdyDovnitr, A.KotaVzdyDovnitr, B.KotaVzdyDovnitr);

    // Mulch
    SpolecneCislo(frMulc->eMulcovaniTloustka, A.MulcovaniTloustka == B.MulcovaniTloustka, A.MulcovaniTloustka / 1000.0);
    // The radius is held in metres and shown as it is, while the thickness above is held in
    // millimetres, so 50 shows as 0.05.
    SpolecneCislo(frMulc->eMulcovaniPolomer, A.MulcovaniPolomer == B.MulcovaniPolomer, A.MulcovaniPolomer);
    frMulc->eMulcovaniNazevMaterialu->setEditText(
        A.MulcovaniNazevMaterialu == B.MulcovaniNazevMaterialu ? A.MulcovaniNazevMaterialu : QString());
    // A material the elements do not share stays unset, so that OK leaves each element's own.
    frMulc->mMulcovaciMaterial.Assign(&A.MulcovaniMaterial);
    if (A.MulcovaniMaterial.JeOdlisny(&B.MulcovaniMaterial)) frMulc->mMulcovaciMaterial.Typ = tmNezadany;
    frMulc->MatMulcovani->Prekresli();

    // Survey
    Programove = true;
    UNI::SpolecnyTextEdit(eInvKod, A.InvKod, B.InvKod);
    UNI::SpolecnyTextEdit(eObvodKmene, A.ObvodKmene, B.ObvodKmene);
    Programove = false;
    // The girth was filled with its link silenced; this one call now derives the diameter from it.
    // Only the girth is stored, so the diameter has no value of its own to show.
    ZmenaObvodu();
    UNI::SpolecnyTextEdit(eNasazeniKoruny, A.NasazeniKoruny, B.NasazeniKoruny);
    UNI::SpolecnyTextEdit(ePrumerKorunyM, A.PrumerKorunyM, B.PrumerKorunyM);
    UNI::SpolecnyTextEdit(ePoznamkaKInventarizaci, A.PoznamkaKInventarizaci, B.PoznamkaKInventarizaci);
    // These code frames take -1 where the plants differ, and a frame left unfilled is not written
    // at OK.
    frFyziologickeStari->Nastav(A.FyziologickeStariKod == B.FyziologickeStariKod ? A.FyziologickeStariKod : -1);
    frFunkcniVyznam->Nastav(A.FunkcniVyznamKod == B.FunkcniVyznamKod ? A.FunkcniVyznamKod : -1);
    frEstetickyVyznam->Nastav(A.EstetickyVyznamKod == B.EstetickyVyznamKod ? A.EstetickyVyznamKod : -1);
    frZdravotniStav->Nastav(A.ZdravotniStavKod == B.ZdravotniStavKod ? A.ZdravotniStavKod : -1);
    eSadHodnota->setCurrentIndex(A.SadHodnota == B.SadHodnota ? A.SadHodnota : -1);
    eDidaktickaHodnota->setCurrentIndex(A.DidaktickaHodnota == B.DidaktickaHodnota ? A.DidaktickaHodnota : -1);
    UNI::SpolecnyTextEdit(eZdravotniStav, A.ZdravotniStavPoznamka, B.ZdravotniStavPoznamka);
    UNI::SpolecnyTextEdit(eProvozniBezpecnost, A.ProvozniBezpecnost, B.ProvozniBezpecnost);
    UNI::SpolecnyTextEdit(eDoporucenyZasah, A.DoporucenyZasah, B.DoporucenyZasah);
    UNI::SpolecnaHodnotaCheckBox(ePoskozeniKorenu, A.PoskozeniKorenu, B.PoskozeniKorenu);
    UNI::SpolecnaHodnotaCheckBox(ePoskozeniKmene, A.PoskozeniKmene, B.PoskozeniKmene);
    UNI::SpolecnaHodnotaCheckBox(ePoskozeniKoruny, A.PoskozeniKoruny, B.PoskozeniKoruny);
    UNI::SpolecnaHodnotaCheckBox(eGpsPoziceAutomaticky, A.GpsPoziceAutomaticky, B.GpsPoziceAutomaticky);
    // A coordinate of 0 means that none was entered, so it shows as an empty field and not as zero
    // degrees.
    eGpsSirka->setText(A.GpsPoziceSirkaRucne == B.GpsPoziceSirkaRucne && A.GpsPoziceSirkaRucne != 0
                           ? TfrGpsFrame::FormatujStupne(A.GpsPoziceSirkaRucne, true)
                           : QString());
    eGpsDelka->setText(A.GpsPoziceDelkaRucne == B.GpsPoziceDelkaRucne && A.GpsPoziceDelkaRucne != 0
                           ? TfrGpsFrame::FormatujStupne(A.GpsPoziceDelkaRucne, false)
                           : QString());
    frZasahy->Nastav(B.Zasahy);

    // The third, grey state is offered just for several plants, where it stands for "they differ"
    // and keeps OK from writing the flag. A single plant has a plain yes or no.
    UNI::NastavAllowGrayed({ePlanovana, eKontrolovat, eZahrnDoLeg, eVlastniTvar, eNeuvadetMnozstvi,
                            frKoty->eKotaZobrazit, frKoty->eKotaVynesena, frKoty->eKotaBezVynaseci,
                            frKoty->eKotaBezPodtrzeni, eKotaPresKmen, eKotaVzdyDovnitr, ePoskozeniKorenu,
                            ePoskozeniKmene, ePoskozeniKoruny, eGpsPoziceAutomaticky},
                           vice);
    frKoty->PovolAkce();
    PovolTvar();
}

namespace {
TRostlinaForm::tEditorTvaru &EditorTvaruFunkce() {
    // Empty until an editor is registered; until then PovolTvar keeps the button disabled.
    static TRostlinaForm::tEditorTvaru f;
    return f;
}
} // namespace

TRostlinaForm::tEditorTvaru TRostlinaForm::NastavEditorTvaru(tEditorTvaru editor) {
    tEditorTvaru stary = std::move(EditorTvaruFunkce());
    EditorTvaruFunkce() = std::move(editor);
    return stary;
}

// Returns a pointer into the working plant or into the copy of the taxon, so it must be used at
// once or copied. Null means there is nothing to draw or edit: the box is not ticked, or neither
// outline has two points or more.
const tTvar *TRostlinaForm::ZobrazenyTvar() const {
    // A grey box counts as checked to Qt, but it says only that the elements differ.
    if (eVlastniTvar->checkState() != Qt::Checked) return nullptr;
    if (RostlinaPracovni->Tvar.Pocet > 1) return &RostlinaPracovni->Tvar;
    // No outline of one's own (none yet, or several differing ones): the taxon's crown is
    // where a new one starts.
    return MaDr && dr.Cha.Koruna.Pocet > 1 ? &dr.Cha.Koruna : nullptr;
}

// The one place the outline's button and picture follow the box, after the fill and after
// every click alike.
void TRostlinaForm::PovolTvar() {
    // Both conditions are needed: an outline to start from and an editor to open it in.
    bUpravitTvar->setEnabled(ZobrazenyTvar() && bool(EditorTvaruFunkce()));
    pxTvar->update();
}

void TRostlinaForm::UpravitTvar() {
    const tEditorTvaru &editor = EditorTvaruFunkce();
    // A click on the picture leads here as well, so the button's state is asked again. It stands
    // for an existing outline, which the dereference below relies on.
    if (!editor || !bUpravitTvar->isEnabled()) return;
    const tTvar vychozi = MaDr ? dr.Cha.Koruna : tTvar{};
    // The editor works on a copy, so cancelling leaves the working outline as it was.
    tTvar tvar = *ZobrazenyTvar();
    if (!editor(this, tvar, vychozi, MaDr ? dr.Cha.Sirka : 0, MaDr ? dr.Cha.Vyska : 0)) return;
    RostlinaPracovni->Tvar = tvar;
    // Setting the state from code emits no clicked signal, so the mark and the refresh of button
    // and picture have to follow by hand.
    eVlastniTvar->setCheckState(Qt::Checked);
    fVlastniTvarZmenen = true;
    PovolTvar();
}

bool TRostlinaForm::eventFilter(QObject *o, QEvent *e) {
    if (o == pxTvar && e->type() == QEvent::Paint) {
        QPainter p(pxTvar);
        p.fillRect(pxTvar->rect(), Qt::white);
        if (const tTvar *tvar = ZobrazenyTvar()) {
            tPlatnoOknaPainter platno(p);
            DrevinyDat::NakresliTvarKoruny(*tvar, 2, 2, pxTvar->width() - 3, pxTvar->height() - 3,
                                           &platno, 3, 2);
        }
        // Reporting the event as handled keeps the widget's own painting from running over the
        // picture.
        return true;
    }
    if (o == pxTvar && e->type() == QEvent::MouseButtonRelease) {
        UpravitTvar();
        return true;
    }
    return TVecForm::eventFilter(o, e);
}

void TRostlinaForm::SrafovaniPodleBarvyKvetu() {
    if (!JednaRostlina()) return;
    const TAlphaColor barva = BarvaProSrafovani();
    TSrafovaniPodleBarvyKvetuForm f(this);
    // The first opening starts from the cover and share of white the project remembers. Later
    // openings in the same dialog keep what the user last confirmed here.
    if (!fSrafovaniZvoleno)
        if (const tProjekt *projekt = Projekt()) {
            fSrafovaniKryti = projekt->MinuleSrafovaniPodleBarvyKvetuKryti;
            fSrafovaniPomerBile = projekt->MinuleSrafovaniPodleBarvyKvetuPomerBile;
        }
    f.NastavProDialogPrvku(barva, fSrafovaniKryti, fSrafovaniPomerBile);
    if (f.exec() != ModalniVysledek::mrOk) return;
    // The choice is kept even if the taxon has no flower colour. It reaches the project in
    // ZapisRostliny, so cancelling the plant dialog leaves the project's values alone.
    fSrafovaniZvoleno = true;
    fSrafovaniKryti = float(f.vyb_Kryti);
    fSrafovaniPomerBile = float(f.vyb_PomerBile);
    // Colour 0 means there is no colour to hatch with, so the present hatching stays.
    if (barva == 0) return;
    tSrafovaniVPudoryseObj s;
    s.NastavPlnouBarvu(TSrafovaniPodleBarvyKvetuForm::PrimichejBilou(barva, f.vyb_PomerBile), float(f.vyb_Kryti));
    // The same object is given as both sides of the comparison, which the frame sees as one shared
    // hatching.
    frSrafovani->Nastav(&s, &s);
}

TAlphaColor TRostlinaForm::BarvaProSrafovani() const { return MaDr ? dr.Cha.DejHlavniBarvuKveteniBgra() : 0; }

// Loads the working taxon into dr and tells through MaDr whether dr may be used. It has to run
// after each change of RostlinaPracovni->Rost, since the growth curve, the outline and the flower
// colour read dr.
void TRostlinaForm::ZobrazTaxon() {
    const tDreviny *db = Databanka();
    const tDrevina *d = db && RostlinaPracovni->Rost >= 0
                            ? db->RStrom_P(RostlinaPracovni->Rost, RostlinyVProjektu::Dej(Projekt()).DrevinyMale)
                            : nullptr;
    MaDr = d != nullptr;
    // No databank, no taxon or an unknown index all end here. The former contents of dr stay in
    // place, which is why readers must ask MaDr first.
    if (!d) {
        eLat->clear();
        eCes->clear();
        eStdVyska->clear();
        return;
    }
    dr = *d;
    eLat->setText(DrevinyDat::DejLatinskyNazev(dr));
    eCes->setText(DrevinyDat::DejNarodniNazev(dr));
    eStdVyska->setText(UNI::FormatCisla(QStringLiteral("Maximální výška dle databanky rostlin: %.2f m"),
                                        {dr.Cha.Vyska / 100.0}));
}

void TRostlinaForm::PovolAkcePodlePoctu() {
    frKoty->PovolAkce();
    bSrafovaniPodleBarvyKvetu->setEnabled(JednaRostlina());
    // Treatments belong to one plant: NactiUdajeRostliny reads them and ZapisUdajeRostliny writes
    // them just when a single one is edited.
    frZasahy->setEnabled(JednaRostlina());
    frZasahy->setVisible(JednaRostlina());
    bool fotografie = false;
    // One plant with photos is enough to lock the code for the whole selection, because OK would
    // write a new code to that plant too. Elements without plant data leave r null and are passed
    // over.
    for (int i = 0; v && i < v->Count(); ++i) {
        tObjektHT *o = v->GetItem(i);
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        if (o) o->DejRostlinu(r, pocet);
        if (r && r->FotografieKPrvkuSeznam.Count() > 0) fotografie = true;
    }
    InvKodJenProCteni(fotografie);
    ZobrazDuplicituInvKodu();
    NastavFotografie();
}

void TRostlinaForm::InvKodJenProCteni(bool jenProCteni) {
    eInvKod->setReadOnly(jenProCteni);
    // Said under the field, where the user tries to type: a field that only ignores the keys
    // looks broken.
    pInvKodFotografie->setVisible(jenProCteni);
    eInvKod->setToolTip(jenProCteni ? pInvKodFotografie->text()
                                    : QStringLiteral("Zde můžete zadat kód, pod kterým máte rostlinu zanesenou ve vašich "
                                                     "inventarizačních podkladech"));
    // A read-only field looks like any other in most styles: it takes the dialog's own colour,
    // so the user sees that the code is fixed while photos are named after it.
    QPalette p = eInvKod->palette();
    p.setColor(QPalette::Base, palette().color(jenProCteni ? QPalette::Window : QPalette::Base));
    eInvKod->setPalette(p);
}

void TRostlinaForm::NastavFotografie() {
    // Photos are named after the survey code of one element: with several edited at once the
    // page has nothing to bind to, and an element that keeps no photos (a flower) has none to
    // show: its tab is not offered.
    tFotografieKPrvkuSeznam *seznam = nullptr;
    // The list belongs to the element; the dialog and the photo frame just refer to it.
    if (JednaRostlina() && v->GetItem(0)) seznam = v->GetItem(0)->DejFotografieKPrvkuSeznam();
    Pages->setTabVisible(Pages->indexOf(pFotografie), seznam != nullptr);
    // The list already bound to the same project is not bound again, so the frame keeps its
    // present state when this is called repeatedly.
    if (seznam == fVazaneFotografie && Projekt() == fVazanyProjekt) return;
    fVazaneFotografie = seznam;
    fVazanyProjekt = Projekt();
    frFotografie->Nastav(
        Projekt(), seznam,
        [this] {
            // The survey code names the photo files: it is fixed while the element has photos.
            if (fVazaneFotografie) InvKodJenProCteni(fVazaneFotografie->Count() > 0);
        },
        [this](bool povinny) {
            // The code is read from the field at the moment of the call, so a code typed but not
            // yet confirmed by OK already counts. Where it is required, an empty one stops the
            // action by an exception.
            const QString kod = UNI::OrizniText(eInvKod->text());
            if (povinny && kod.isEmpty())
                throw ExHortana(QStringLiteral("Před připojením fotografií je nutné vyplnit inventarizační kód - ten "
                                               "je pak použit jako prefix u názvů souborů."));
            return kod;
        });
}

int TRostlinaForm::PocetDuplicitInvKodu() const {
    const QString kod = UNI::OrizniText(eInvKod->text());
    // An empty code is no duplicate, however many plants have none.
    if (kod.isEmpty() || !Okno || !Okno->Prvky) return 0;
    // The codes of the other elements do not change while the modal dialog is open: they are
    // counted once, and every key typed afterwards is one lookup instead of a pass over the
    // window's elements.
    if (!fKodyJinych) {
        fKodyJinych = std::make_unique<QHash<QString, int>>();
        std::unordered_set<const tObjektHT *> upravovane;
        // The edited elements are left out: they will all receive the code in the field, so their
        // present codes must not count against it.
        for (int j = 0; v && j < v->Count(); ++j) upravovane.insert(v->GetItem(j));
        const tPrvky &prvky = *Okno->Prvky;
        for (int i = 0; i < prvky.Count(); ++i) {
            tObjektHT *o = prvky.GetItem(i);
            if (!o || upravovane.count(o)) continue;
            tRostlinaObj *r = nullptr;
            int32_t n = 0;
            o->DejRostlinu(r, n);
            // Upper and lower case are folded both here and in the lookup, so "A12" and "a12" are
            // the same code. A new key starts at 0 and is raised to 1.
            if (r && !r->InvKod.isEmpty()) ++(*fKodyJinych)[r->InvKod.toCaseFolded()];
        }
    }
    // A missing code gives 0, and the lookup adds nothing to the table.
    return fKodyJinych->value(kod.toCaseFolded());
}

void TRostlinaForm::ZobrazDuplicituInvKodu() { pInvKodDuplicita->setVisible(PocetDuplicitInvKodu() > 0); }

// Returns true when OK may go on: there is no duplicate, or the user accepts it.
bool TRostlinaForm::KontrolaDuplicityInvKodu() {
    const int pocet = PocetDuplicitInvKodu();
    if (pocet == 0) return true;
    const int odpoved = Dialogy::Aktualni().AnoNeStorno(
        QStringLiteral("V projektu jsou další prvky (celkem %1), u kterých je zadaný inventarizační kód \"%2\". "
                       "Chcete inventarizační kód opravit?")
            .arg(pocet)
            .arg(eInvKod->text()));
    // The question asks whether to correct the code, so the answer 0 is the one that continues
    // with the code as it is. The mulch question in ZapisRostliny is read the same way.
    return odpoved == 0;
}

// Plants of different taxa have no common growth curve and no common crown, so their sizes and
// outline are not offered. The disabled outline box also tells ZapisUdajeRostliny to leave the
// outlines alone.
void TRostlinaForm::PovolPodleTaxonu() {
    eRozmery->setEnabled(fJedenTaxon);
    eRozmery->setVisible(fJedenTaxon);
    eVlastniTvar->setEnabled(fJedenTaxon);
    pTvar->setVisible(fJedenTaxon);
}

bool TRostlinaForm::VyberTaxon() {
    // The sources are tried in order: the function set by NastavVyberTaxonu, the registered
    // databank browser, and the plain list as the last resort. The latter two are asked for either
    // perennials or woody plants, not both.
    const tVyberTaxonu &f = VyberTaxonuFunkce();
    const bool trvalky = VybiraTrvalky();
    int vybrana = -1;
    if (f)
        vybrana = f(this, Databanka(), RostlinaPracovni->Rost);
    else if (IProhlizecDrevin *prohlizec = SluzbyProjektu::ProhlizecDrevin())
        vybrana = prohlizec->VyberRostlinu(Projekt(), RostlinaPracovni->Rost, trvalky, !trvalky);
    else
        vybrana = VyberTaxonuOknem(this, Databanka(), RostlinaPracovni->Rost, trvalky, !trvalky);
    if (vybrana >= 0) {
        RostlinaPracovni->Rost = int16_t(vybrana);
        // Every edited plant takes the one taxon picked.
        fJedenTaxon = true;
        PovolPodleTaxonu();
        ZobrazTaxon();
        // The noted texts were calculated for the former taxon and must not come back. With the
        // link on, the new taxon then gives height and width for the age shown.
        fRustZdroj = nullptr;
        ZmenaVeku();
        if (MaDr) PoVyberuTaxonu();
    }
    // After the pick the user goes on with the height, or with the dialog's first field when the
    // sizes are not offered.
    if (eRozmery->isEnabled())
        eVyska->setFocus();
    else if (QWidget *prvni = PrvniPole())
        prvni->setFocus(Qt::TabFocusReason);
    return vybrana >= 0;
}

void TRostlinaForm::PoZobrazeniNovehoPrvku() {
    // The dialog may have been closed before the posted call arrived.
    if (!isVisible()) return;
    VyberTaxon();
    // A new plant cannot stay without a taxon, so the dialog is cancelled. The taxon is tested and
    // not the result of the pick, because a plant that already has one may keep it when the picker
    // is closed.
    if (RostlinaPracovni->Rost < 0) done(ModalniVysledek::mrCancel);
}

void TRostlinaForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    Pages->setCurrentIndex(0);
    // A show event may come more than once while the dialog is in use, so the flag lets the pins
    // be connected just once; done clears it again.
    if (!fSpendlikyPripojeny) {
        frKoty->PripojSpendliky(Novy ? SpendlikyProjektu() : nullptr, Novy);
        fSpendlikyPripojeny = true;
    }
    if (NovyAkce) {
        // Cleared before the timer starts, so a second show event does not open the picker again.
        NovyAkce = false;
        // A zero timer rather than a posted call: it also fires inside event loops that a
        // handler of the caller runs while the dialog is open.
        QTimer::singleShot(0, this, [this] { PoZobrazeniNovehoPrvku(); });
    }
}

void TRostlinaForm::done(int r) {
    // Pairs with showEvent: the pins are released just if they were connected, and before the base
    // class closes the dialog.
    if (fSpendlikyPripojeny) {
        // Only a confirmed new element changes what the pins carry.
        frKoty->OdpojSpendliky(Novy ? SpendlikyProjektu() : nullptr, Novy && r == ModalniVysledek::mrOk);
        fSpendlikyPripojeny = false;
    }
    TVecForm::done(r);
}

// Growth curve: age, height and width follow each other through the taxon's curve. The fields
// are read as OK reads them (an expression, with a decimal comma or point), but quietly: a
// text OK would refuse puts back what the link wrote while the user typed into that field and
// leaves the focus where the user types; OK then names the fault. A curve that cannot give a
// value (a coefficient of 0 for a width) empties the fields the handler would have written.
namespace {

// The growth coefficient in per cent as typed; an empty field is the curve itself.
int KoeficientTicho(const QLineEdit *e) {
    // An unreadable text throws here, so the handlers ask KoeficientOk first.
    return UNI::OrizniText(e->text()).isEmpty() ? 100 : UNI::CeleCisloZTextu(e->text(), true);
}

// A number of centimetres that an int holds.
int NaCm(double cm) {
    // Converting a double that an int cannot hold is undefined, so large values are refused before
    // the cast. A height of 327 m at a coefficient of 1 would be 3270000 cm on the curve; the
    // handler then empties the linked fields.
    if (!std::isfinite(cm) || std::abs(cm) > 1e6) throw ExHortana(QStringLiteral("mimo rozsah"));
    return int(std::nearbyint(cm));
}

// A size in metres as OK takes it; none for a text OK refuses (and for an empty one, which
// OK leaves as it was).
std::optional<double> RozmerTicho(const QLineEdit *e) {
    if (UNI::OrizniText(e->text()).isEmpty()) return std::nullopt;
    try {
        const double v = UNI::DesetinneCisloZTextu(e->text());
        // The same limits as in NactiMetryProCm, so the link reacts to exactly the range that OK
        // accepts.
        if (std::isfinite(v) && v >= 0 && v <= kNejvetsiRozmer) return v;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

// A whole number within a range as OK takes it; none for a text OK refuses or an empty one.
std::optional<int> CeleTicho(const QLineEdit *e, int lo, int hi) {
    if (UNI::OrizniText(e->text()).isEmpty()) return std::nullopt;
    try {
        // Used with the same limits that NactiUdajeRostliny gives for the age and the coefficient,
        // so the quiet check and OK agree.
        const int v = UNI::CeleCisloZTextu(e->text(), true);
        if (v >= lo && v <= hi) return v;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

// The growth coefficient as OK takes it (empty: the curve itself, 100); none when refused.
std::optional<int> KoeficientOk(const QLineEdit *e) {
    // Empty is accepted as 100, while CeleTicho would treat it as no value and stop the link.
    if (UNI::OrizniText(e->text()).isEmpty()) return 100;
    return CeleTicho(e, 0, 255);
}
} // namespace

void TRostlinaForm::ZacatekUpravyRustu(QLineEdit *zdroj) {
    // Runs at every key but notes the texts just when the user moves to another field, so they
    // stay those from before the first key there. Fields written by the handlers do not count as
    // typing.
    if (Nastavuji || zdroj == fRustZdroj) return;
    fRustZdroj = zdroj;
    fRustPred[0] = eVek->text();
    fRustPred[1] = eVyska->text();
    fRustPred[2] = eSirka->text();
}

void TRostlinaForm::VratRust() {
    if (!fRustZdroj) return;
    QLineEdit *const pole[3] = {eVek, eVyska, eSirka};
    // The field being typed into is left alone. With an age of 10, typing "1x" first recalculates
    // for 1 and then, at the x, puts back the height and width that belonged to 10. When the
    // coefficient is the source, all three fields are restored.
    for (int i = 0; i < 3; ++i)
        if (pole[i] != fRustZdroj && pole[i]->text() != fRustPred[i]) pole[i]->setText(fRustPred[i]);
    lRustPoznamka->clear();
}

void TRostlinaForm::ZmenaVeku() {
    if (Nastavuji || !eSvazat->isChecked() || !MaDr) return;
    // Set for the whole calculation: the texts written below emit textChanged themselves, and
    // their handlers would otherwise overwrite the age being typed.
    Nastavuji = true;
    const std::optional<int> platnyVek = CeleTicho(eVek, -32768, 32767);
    // Both inputs must be readable before anything is calculated. The flag has to be cleared on
    // this early way out too.
    if (!platnyVek || !KoeficientOk(eKoef)) {
        VratRust();
        Nastavuji = false;
        return;
    }
    try {
        const int vek = *platnyVek;
        const int koef = KoeficientTicho(eKoef);
        float sirka = 0, vyska = 0;
        DrevinyDat::SpocitejVyskuASirku(dr, vek, 0, 0, nullptr, koef, 0, sirka, vyska);
        // Two decimals of a metre are whole centimetres, the unit in which OK stores the sizes.
        eVyska->setText(UNI::FormatCisla(QStringLiteral("%.2f"), {double(vyska)}));
        eSirka->setText(UNI::FormatCisla(QStringLiteral("%.2f"), {double(sirka)}));
        lRustPoznamka->setText(QStringLiteral("Výška a šířka dopočteny z věku podle růstové křivky."));
    } catch (const std::exception &) {
        // Old sizes beside a new age would look like a result, so they are removed when the curve
        // gives none.
        eVyska->clear();
        eSirka->clear();
        lRustPoznamka->clear();
    }
    Nastavuji = false;
}

void TRostlinaForm::ZmenaVysky() {
    if (Nastavuji || !eSvazat->isChecked() || !MaDr) return;
    Nastavuji = true;
    const std::optional<double> platna = RozmerTicho(eVyska);
    if (!platna || !KoeficientOk(eKoef)) {
        VratRust();
        Nastavuji = false;
        return;
    }
    try {
        const double vyska = *platna;
        // The coefficient divides on the next line, so 0 is raised to 1. ZmenaSirky treats 0 as a
        // failure instead.
        const int koef = std::max(1, KoeficientTicho(eKoef));
        // The typed height is brought back to the plain curve before its age is looked up. A
        // height of 3 m at a coefficient of 150 is 3 * 100 * 100 / 150 = 200 cm on the curve.
        const int vek = Prvky1::DejVekProVysku(dr, NaCm(vyska * 100 * 100 / koef));
        eVek->setText(QString::number(vek));
        float sirka = 0, v = 0;
        // Just the width is taken from this result. The height it also returns goes unused, so the
        // text the user is typing stays as typed.
        DrevinyDat::SpocitejVyskuASirku(dr, vek, 0, 0, nullptr, koef, 0, sirka, v);
        eSirka->setText(UNI::FormatCisla(QStringLiteral("%.2f"), {double(sirka)}));
        lRustPoznamka->setText(QStringLiteral("Věk a šířka dopočteny z výšky podle růstové křivky."));
    } catch (const std::exception &) {
        eVek->clear();
        eSirka->clear();
        lRustPoznamka->clear();
    }
    Nastavuji = false;
}

void TRostlinaForm::ZmenaSirky() {
    if (Nastavuji || !eSvazat->isChecked() || !MaDr) return;
    Nastavuji = true;
    const std::optional<double> platna = RozmerTicho(eSirka);
    if (!platna || !KoeficientOk(eKoef)) {
        VratRust();
        Nastavuji = false;
        return;
    }
    try {
        const double sirka = *platna;
        const int koef = KoeficientTicho(eKoef);
        // Both values divide on the next line. The exception leads to the handler below, which
        // empties age and height.
        if (koef == 0 || dr.Cha.Sirka == 0) throw ExHortana(QStringLiteral("dělení nulou"));
        // The curve is searched by height, so the width is first turned into one by the taxon's
        // proportions. For a taxon 600 cm high and 400 cm wide, a width of 2 m at a coefficient of
        // 100 gives 300 cm. The product starts with a double, so no step is cut to whole numbers.
        const int vek = Prvky1::DejVekProVysku(dr, NaCm(sirka * 100 * dr.Cha.Vyska / dr.Cha.Sirka * 100 / koef));
        eVek->setText(QString::number(vek));
        float s = 0, vyska = 0;
        DrevinyDat::SpocitejVyskuASirku(dr, vek, 0, 0, nullptr, koef, 0, s, vyska);
        eVyska->setText(UNI::FormatCisla(QStringLiteral("%.2f"), {double(vyska)}));
        lRustPoznamka->setText(QStringLiteral("Věk a výška dopočteny ze šířky podle růstové křivky."));
    } catch (const std::exception &) {
        eVek->clear();
        eVyska->clear();
        lRustPoznamka->clear();
    }
    Nastavuji = false;
}

// Girth and diameter show the same trunks in two ways. The flag is needed because writing one
// field triggers the handler of the other, which would rewrite the text under the user's cursor.
void TRostlinaForm::ZmenaObvodu() {
    if (Programove) return;
    Programove = true;
    ePrumerKmene->setText(Inventarizace::PrevedObvodyNaPrumery(eObvodKmene->text()));
    Programove = false;
}

void TRostlinaForm::ZmenaPrumeru() {
    if (Programove) return;
    Programove = true;
    // The girth is the value that OK saves, so a diameter typed by the user takes effect through
    // this conversion.
    eObvodKmene->setText(Inventarizace::PrevedPrumeryNaObvody(ePrumerKmene->text(), 1));
    Programove = false;
}

// Reads the controls into a scratch object and throws at a value it refuses. No element has been
// touched by then, so a wrong number leaves the whole selection unchanged.
void TRostlinaForm::NactiUdajeRostliny(tRostlinaObj &kam) {
    kam.Rost = RostlinaPracovni->Rost;
    // The limits are those of an int16_t, and for the coefficient those of a uint8_t, so the casts
    // cut nothing off a filled field.
    kam.Vek = int16_t(NactiCeleVRozsahu(eVek, -32768, 32767));
    kam.KoeficientRustu = uint8_t(NactiCeleVRozsahu(eKoef, 0, 255));
    kam.Kacet = int16_t(NactiCeleVRozsahu(eKacet, -32768, 32767));
    kam.Znacka = frZnacka->AktZnacka();
    kam.Vyska = NaSetiny(NactiMetryProCm(eVyska, QStringLiteral("Výška")));
    kam.Sirka = NaSetiny(NactiMetryProCm(eSirka, QStringLiteral("Šířka")));
    kam.OmezenaVyska = NaSetiny(NactiMetryProCm(eMaxVyska, QStringLiteral("Maximální výška")));
    const double tloustka = UNI::NactiDesetinneCislo(frMulc->eMulcovaniTloustka);
    if (tloustka < 0 || tloustka > 1) {
        // The focus goes to the faulty field before the exception leaves this method, so the user
        // is taken to the place to correct.
        Prom::ZkusNastavitFokus(frMulc->eMulcovaniTloustka);
        throw ExChybnaHodnota(QStringLiteral("Tloušťka mulčování se zadává v metrech a musí být v rozmezí 0 až 1 m."));
    }
    // Metres become millimetres: 0.07 is stored as 70, and the upper limit of 1 m as 1000.
    kam.MulcovaniTloustka = int16_t(std::nearbyint(tloustka * 1000));
    // The sign is dropped, so -0.5 is taken as a radius of 0.5.
    kam.MulcovaniPolomer = std::abs(UNI::NactiDesetinneCislo(frMulc->eMulcovaniPolomer));
    kam.MulcovaniNazevMaterialu = UNI::OrizniText(frMulc->eMulcovaniNazevMaterialu->currentText());
    // The label format's size is checked before anything is written.
    frKotaUpresneni->ZapisNastaveniDoPrvku(nullptr);
    kam.GpsPoziceSirkaRucne = frGpsSouradnice->Cti(eGpsSirka);
    kam.GpsPoziceDelkaRucne = frGpsSouradnice->Cti(eGpsDelka);
    if (JednaRostlina()) frZasahy->DejData(kam.Zasahy);
}

// Copies into one element p just what the controls state: c holds the values read, and the
// controls themselves tell which of them were filled. It is called for each edited plant, so a
// value that is not shared must be skipped here or it would level the plants.
void TRostlinaForm::ZapisUdajeRostliny(tRostlinaObj &p, const tRostlinaObj &c) {
    const bool jeden = JednaRostlina();
    if (c.Rost != -1) p.Rost = c.Rost;
    if (Vyplneno(eVek)) p.Vek = c.Vek;
    if (Vyplneno(eVyska)) p.Vyska = c.Vyska;
    if (Vyplneno(eSirka)) p.Sirka = c.Sirka;
    if (c.Znacka >= 0) p.Znacka = c.Znacka;
    if (Vyplneno(eKoef)) p.KoeficientRustu = c.KoeficientRustu;
    // The helper takes a uint32_t, so Par is seen as one in place and its bits change directly;
    // this counts on Par being 32 bits wide. A new flag needs the same inversion here as in
    // NastavUdajeRostliny.
    UNI::CheckBoxDoBitu(reinterpret_cast<uint32_t &>(p.Par), ePlanovana, rpNovaVysadba, false);
    UNI::CheckBoxDoBitu(reinterpret_cast<uint32_t &>(p.Par), eKontrolovat, rpKontrolovat, false);
    UNI::CheckBoxDoBitu(reinterpret_cast<uint32_t &>(p.Par), eZahrnDoLeg, rpMimoSeznamy, true);
    // Skipped for plants of differing taxa, where the box is disabled, and for a grey box; both
    // leave each plant its own outline and flag.
    if (eVlastniTvar->isEnabled() && eVlastniTvar->checkState() != Qt::PartiallyChecked) {
        if (RostlinaPracovni->Tvar.Pocet != 0) p.Tvar = RostlinaPracovni->Tvar;
        UNI::CheckBoxDoBitu(reinterpret_cast<uint32_t &>(p.Par), eVlastniTvar, rpVlastniTvar, false);
        // Without the tick the outline is dropped as well, even the one copied two lines above.
        if (!(p.Par & rpVlastniTvar)) p.Tvar = tTvar{};
        // Ticked on an element without an outline of its own: the taxon's crown becomes it.
        else if (p.Tvar.Pocet < 2 && MaDr && p.Rost == RostlinaPracovni->Rost) p.Tvar = dr.Cha.Koruna;
        // A flag without any outline would promise a shape that does not exist, so it is taken
        // back.
        if (p.Tvar.Pocet == 0) p.Par &= ~rpVlastniTvar;
    }
    if (Vyplneno(eKacet)) p.Kacet = c.Kacet;
    if (Vyplneno(eMaxVyska)) p.OmezenaVyska = c.OmezenaVyska;
    UNI::CheckBoxDoBitu(reinterpret_cast<uint32_t &>(p.Par), frKoty->eKotaZobrazit, rpSkrytaKota, true);
    UNI::CheckBoxDoBitu(reinterpret_cast<uint32_t &>(p.Par), frKoty->eKotaVynesena, rpVynesenaKota, false);
    UNI::CheckBoxDoBituByte(p.Kota.par, frKoty->eKotaBezVynaseci, 1, false);
    UNI::CheckBoxDoBituByte(p.Kota.par, frKoty->eKotaBezPodtrzeni, 2, false);
    // Index -1 means that the plants differ and none was chosen; cast to uint8_t it would become
    // 255.
    if (frKoty->eKotaZarovnani->currentIndex() >= 0) p.Kota.Zarovnani = uint8_t(frKoty->eKotaZarovnani->currentIndex());
    if (eKotaPresKmen->checkState() != Qt::PartiallyChecked) p.KotaPresKmen = eKotaPresKmen->isChecked();
    if (eKotaVzdyDovnitr->checkState() != Qt::PartiallyChecked) p.KotaVzdyDovnitr = eKotaVzdyDovnitr->isChecked();
    frKotaUpresneni->ZapisNastaveniDoPrvku(&p.KotaUpresneni);
    ZapisText(p.InvKod, eInvKod, jeden);
    ZapisText(p.ObvodKmene, eObvodKmene, jeden);
    ZapisText(p.NasazeniKoruny, eNasazeniKoruny, jeden);
    ZapisText(p.PrumerKorunyM, ePrumerKorunyM, jeden);
    if (frFyziologickeStari->JeVyplneno()) p.FyziologickeStariKod = uint8_t(frFyziologickeStari->AktHodnota());
    if (frFunkcniVyznam->JeVyplneno()) p.FunkcniVyznamKod = uint8_t(frFunkcniVyznam->AktHodnota());
    if (frEstetickyVyznam->JeVyplneno()) p.EstetickyVyznamKod = uint8_t(frEstetickyVyznam->AktHodnota());
    if (frZdravotniStav->JeVyplneno()) p.ZdravotniStavKod = uint8_t(frZdravotniStav->AktHodnota());
    if (eSadHodnota->currentIndex() >= 0) p.SadHodnota = uint8_t(eSadHodnota->currentIndex());
    if (eDidaktickaHodnota->currentIndex() >= 0) p.DidaktickaHodnota = uint8_t(eDidaktickaHodnota->currentIndex());
    ZapisText(p.PoznamkaKInventarizaci, ePoznamkaKInventarizaci, jeden);
    ZapisText(p.ZdravotniStavPoznamka, eZdravotniStav, jeden);
    ZapisText(p.ProvozniBezpecnost, eProvozniBezpecnost, jeden);
    ZapisText(p.DoporucenyZasah, eDoporucenyZasah, jeden);
    if (ePoskozeniKorenu->checkState() != Qt::PartiallyChecked) p.PoskozeniKorenu = ePoskozeniKorenu->isChecked();
    if (ePoskozeniKmene->checkState() != Qt::PartiallyChecked) p.PoskozeniKmene = ePoskozeniKmene->isChecked();
    if (ePoskozeniKoruny->checkState() != Qt::PartiallyChecked) p.PoskozeniKoruny = ePoskozeniKoruny->isChecked();
    if (eGpsPoziceAutomaticky->checkState() != Qt::PartiallyChecked)
        p.GpsPoziceAutomaticky = eGpsPoziceAutomaticky->isChecked();
    // With several plants c.Zasahy was not filled, and assigning it would erase their treatments.
    if (jeden) p.Zasahy.Assign(c.Zasahy);
    // A single plant takes 0 too, so emptying the field removes its coordinate. With several, just
    // a coordinate that was really entered is written.
    if (jeden || (Vyplneno(eGpsSirka) && c.GpsPoziceSirkaRucne != 0)) p.GpsPoziceSirkaRucne = c.GpsPoziceSirkaRucne;
    if (jeden || (Vyplneno(eGpsDelka) && c.GpsPoziceDelkaRucne != 0)) p.GpsPoziceDelkaRucne = c.GpsPoziceDelkaRucne;
    if (Vyplneno(frMulc->eMulcovaniTloustka)) p.MulcovaniTloustka = c.MulcovaniTloustka;
    // Where the radius is not offered (a bed is mulched all over) it is not written either.
    if (frMulc->eMulcovaniPolomer->isEnabled() && Vyplneno(frMulc->eMulcovaniPolomer))
        p.MulcovaniPolomer = c.MulcovaniPolomer;
    // As with the texts, an empty name clears the material of a single plant and is ignored for
    // several.
    if (jeden || !c.MulcovaniNazevMaterialu.isEmpty()) p.MulcovaniNazevMaterialu = c.MulcovaniNazevMaterialu;
    if (frMulc->mMulcovaciMaterial.Typ != tmNezadany) p.MulcovaniMaterial.Assign(&frMulc->mMulcovaciMaterial);
}

// The common course of OK, with the parts that vary passed in: the question about a missing mulch
// radius (empty for none), the reading of extra fields (may be empty), and the writing of one
// element. Questions and reads come first, so a refusal or an exception up to that point changes
// no element.
void TRostlinaForm::ZapisRostliny(const QString &otazkaMulc, const std::function<void()> &nactiVlastni,
                                  const std::function<void(tObjektHT *, const tRostlinaObj &)> &zapis) {
    if (!KontrolaDuplicityInvKodu()) return;
    // Read once into a member, where the function writing the elements picks it up for each of
    // them.
    fNadTerenem = UNI::NactiDesetinneCislo(eNadTerenem);
    tRostlinaObj c;
    NactiUdajeRostliny(c);
    // Runs after the common fields and before any write, so a wrong extra field stops OK in time
    // as well.
    if (nactiVlastni) nactiVlastni();
    // A thickness with a radius of 0 covers no area, so the user is asked whether to correct it. A
    // thickness of 0 means no mulch and raises no question.
    if (!otazkaMulc.isEmpty() && JednaRostlina() && c.MulcovaniTloustka != 0 && c.MulcovaniPolomer == 0 &&
        Dialogy::Aktualni().AnoNeStorno(otazkaMulc) != 0)
        return;
    tProjekt *projekt = Projekt();
    try {
        for (int i = 0; i < v->Count(); ++i) zapis(v->GetItem(i), c);
    } catch (...) {
        // Elements before the failing one are already changed, so the change is reported before
        // the exception goes on.
        Zmenil();
        if (projekt) projekt->PouzilMulcovaciMaterial(c.MulcovaniNazevMaterialu);
        throw;
    }
    Zmenil();
    if (projekt) projekt->PouzilMulcovaciMaterial(c.MulcovaniNazevMaterialu);
    // The hatching values become the project's last used ones just when the colour dialog was
    // confirmed and every element was written.
    if (projekt && fSrafovaniZvoleno) {
        projekt->MinuleSrafovaniPodleBarvyKvetuKryti = fSrafovaniKryti;
        projekt->MinuleSrafovaniPodleBarvyKvetuPomerBile = fSrafovaniPomerBile;
    }
    done(ModalniVysledek::mrOk);
}

void TRostlinaForm::OKClick() {
    ZapisRostliny(
        QStringLiteral("Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i poloměr kruhu, který bude "
                       "mulčováním vyplněn.\r\rChcete údaje opravit?"),
        {}, [this](tObjektHT *o, const tRostlinaObj &c) {
            auto *p = dynamic_cast<tRostlina *>(o);
            // Other elements in the selection are passed over, as in Nastav.
            if (!p) return;
            // The height above ground lies on the element and not in its plant data, so
            // ZapisUdajeRostliny does not cover it.
            if (Vyplneno(eNadTerenem)) p->NadTerenem = fNadTerenem;
            ZapisUdajeRostliny(p->r, c);
            if (frKreslit->JeNastaveno()) p->Kreslit = frKreslit->GetHodnota();
            frSrafovani->ZapisNastaveniDoPrvku(&p->Srafovani);
            if (tProjekt *projekt = Projekt()) {
                // The check runs after the fields are written, so it sees the plant in its new
                // state. The two flags are required by the call and are not used afterwards.
                bool pred = false, ted = false;
                p->Zkontroluj(projekt, nullptr, pred, ted);
            }
        });
}
