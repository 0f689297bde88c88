/*
 * Builds and runs the property dialog for one or more attached shapefile underlays. Nastav fills
 * each field with the value the selected underlays share and leaves it undecided where they
 * differ; OKClick writes back just the fields that are decided. Picking a file loads it into
 * TmpEsri, separate from the underlay's own loaded file in VstupEsri, so that its type and extents
 * can be shown before anything is confirmed. Every change of the X or Y shift runs ePosunXChange,
 * which judges whether the shift looks like S-JTSK and derives the recommended turn; OKClick
 * relies on that judgement for its questions.
 */
#include "exchange/shapefile/ui/VlozenyPodkladShpForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/PlatnoDat.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/SouboroveDialogy.h"
#include "exchange/geodesy/Souradnice.h"
#include "exchange/shapefile/EsriDbf.h"
#include "exchange/shapefile/EsriShp.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
// Stands in the extent and centre labels while there is no value to show.
const QString kHvezdicka = QStringLiteral("*");

QString Cislo2n(double v) { return UNI::FormatCisla(QStringLiteral("%.2n"), {v}); }

// The value of the first element when every element agrees, else nothing.
template <class T, class F>
bool SpolecnaHodnota(const std::vector<tVlozenyPodkladShp *> &prvky, F dej, T &hodnota) {
    // With no elements hodnota stays untouched. On a disagreement it already holds the first
    // element's value, so a caller must look at the result before using it: sizes 7, 7, 9 return
    // false with hodnota at 7.
    if (prvky.empty()) return false;
    hodnota = dej(prvky.front());
    for (size_t i = 1; i < prvky.size(); ++i)
        if (!(dej(prvky[i]) == hodnota)) return false;
    return true;
}

// Elements of other kinds are passed over, so the result may be shorter than the selection, or
// empty. The pointers are borrowed from the selection, which must outlive them.
std::vector<tVlozenyPodkladShp *> Podklady(tVyber *v) {
    std::vector<tVlozenyPodkladShp *> r;
    if (!v) return r;
    for (int i = 0; i < v->Count(); ++i)
        if (auto *p = dynamic_cast<tVlozenyPodkladShp *>(v->GetItem(i))) r.push_back(p);
    return r;
}

// A decimal field as typed, read as an expression and rewritten in its shortest form.
double CtiDesetinne(QLineEdit *e) {
    const double h = UNI::NactiDesetinneCislo(e);
    // Shown in its shortest form, the field still gives every digit while left so.
    UNI::ZobrazPresneCislo(e, h, false);
    return h;
}

// The number read is written back as plain digits, so the field shows what will be stored.
int CtiCele(QLineEdit *e) {
    const int h = UNI::NactiCeleCislo(e);
    e->setText(QString::number(h));
    return h;
}
} // namespace

// --- the point symbol ----------------------------------------------------------------------

QImage TfrZobrazeniBoduFrame::ObrazekSymbolu(int symbol) {
    // Draws one symbol into a transparent 16 by 16 picture. The size asked for is 16 - 4 = 12
    // pixels, placed around the centre at 8, 8, which keeps room at the edges.
    constexpr int kVelikost = 16;
    QImage obraz(kVelikost, kVelikost, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    // The plan's own symbol drawing, so that the list shows exactly what the plan will:
    // one project unit is one pixel.
    tPlatno platno;
    // The canvas paints straight into obraz, so the picture has to exist before this call and
    // EndDraw has to come before it is returned.
    platno.PripravProPainter(&obraz, QRect(0, 0, kVelikost, kVelikost), true, false);
    tUniCanvas &c = *platno.UniCanvas;
    c.BeginDraw();
    // Without smoothing the one-pixel black pen gives crisp lines at this small size.
    c.VyhlazovaniVypnout();
    c.XXPen.SetColor(Barva::RGB(0, 0, 0));
    c.XXPen.SetWidth(1);
    c.Brush.SetStyle(bsClear);
    tEsriZobrazeni par;
    par.SymbolBodu = uint8_t(symbol);
    par.SymbolBodu2DVelikostPx = kVelikost - 4;
    tEsriPoint bod;
    bod.ZobrazSymbol(&platno, par, kVelikost / 2.0, kVelikost / 2.0);
    c.EndDraw();
    return obraz;
}

// The order of the items is data: an item's index is the number stored in the underlay's
// SymbolBodu and the number its icon is drawn from. Reordering or inserting items would change the
// symbol of plans already saved.
TfrZobrazeniBoduFrame::TfrZobrazeniBoduFrame(QWidget *parent) : QWidget(parent) {
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    eSymbol = new QComboBox(this);
    eSymbol->setObjectName("eSymbol");
    eSymbol->setToolTip(QStringLiteral("Symbol pro zobrazení bodů"));
    eSymbol->setMaxVisibleItems(20);
    eSymbol->addItems({QStringLiteral("tečka"), QStringLiteral("kolečko"), QStringLiteral("rovný křížek"),
                       QStringLiteral("šikmý křížek"), QStringLiteral("trojúhelník"), QStringLiteral("čtverec")});
    eSymbol->setIconSize(QSize(16, 16));
    // Each icon is made from its own index, so the picture beside a name shows what that index
    // draws in the plan.
    for (int i = 0; i < eSymbol->count(); ++i) eSymbol->setItemIcon(i, QIcon(QPixmap::fromImage(ObrazekSymbolu(i))));
    l->addWidget(eSymbol);
}

// Gives -1 when no item is chosen, which is how a selection with differing symbols is shown;
// OKClick then leaves each element's symbol alone.
int TfrZobrazeniBoduFrame::Hodnota() const { return eSymbol->currentIndex(); }
void TfrZobrazeniBoduFrame::SetHodnota(int index) { eSymbol->setCurrentIndex(index); }

// --- the dialog ----------------------------------------------------------------------------

std::function<QString(QWidget *, const QString &)> TVlozenyPodkladShpForm::VyberSouboru =
    [](QWidget *rodic, const QString &start) {
        // Held in a replaceable function, so the search for a file can be exchanged without
        // touching the dialog. An empty result means that the user gave up, and
        // aNajitSouborExecute tells the two cases apart by that alone.
        tSouborovyDialog d(rodic, QStringLiteral("Soubor s podkladem"), start,
                      QStringLiteral("Podklady SHP (shape file) (*.shp)"));
        d.setFileMode(QFileDialog::ExistingFile);
        d.setDefaultSuffix(QStringLiteral("shp"));
        if (!start.isEmpty()) d.selectFile(start);
        if (d.exec() != QDialog::Accepted || d.Soubor().isEmpty()) return QString();
        return d.Soubor();
    };

// Builds all the fields in code and connects them; no element is known yet. The change handlers
// are connected before the values come, so the texts that Nastav sets later run them too.
TVlozenyPodkladShpForm::TVlozenyPodkladShpForm(QWidget *parent) : TVecForm(parent) {
    setWindowTitle(QStringLiteral("Připojený podklad SHP (shape file)"));
    auto *hl = new QVBoxLayout(Obsah);
    hl->setContentsMargins(0, 0, 0, 0);
    // The object name is set on every field made here, so that it can be found by name; jenCist
    // makes a field that only shows a derived value.
    auto edit = [this](const char *jmeno, bool jenCist = false) {
        auto *e = new QLineEdit(Obsah);
        e->setObjectName(jmeno);
        e->setReadOnly(jenCist);
        return e;
    };
    auto label = [this](const char *jmeno) {
        auto *l = new QLabel(kHvezdicka, Obsah);
        l->setObjectName(jmeno);
        return l;
    };

    auto *horni = new QGridLayout();
    eSoubor = edit("eSoubor");
    bNajitSoubor = new QPushButton(QStringLiteral("..."), Obsah);
    bNajitSoubor->setObjectName("bNajitSoubor");
    bNajitSoubor->setToolTip(QStringLiteral("Připojit podklad v souboru..."));
    auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, [this] { VzorForm::SpustSOsetrenim([this] { aNajitSouborExecute(); }); });
    connect(bNajitSoubor, &QPushButton::clicked, this,
            [this] { VzorForm::SpustSOsetrenim([this] { aNajitSouborExecute(); }); });
    auto *lSoubor = new QLabel(QStringLiteral("&Soubor s podkladem:"), Obsah);
    lSoubor->setBuddy(eSoubor);
    horni->addWidget(lSoubor, 0, 0);
    horni->addWidget(eSoubor, 0, 1);
    horni->addWidget(bNajitSoubor, 0, 2);
    // A set named by typing its path starts the encoding where the set says, as one picked
    // with "..." does.
    connect(eSoubor, &QLineEdit::editingFinished, this, [this] {
        // Qt sets the modified flag on typing and clears it on setText, so a path filled in by
        // Nastav or by the file search does not touch the encoding.
        if (!eSoubor->isModified()) return;
        // Cleared at once because editingFinished can come again, for example on Enter and then on
        // leaving the field. A second run would overwrite an encoding the user has chosen in
        // between.
        eSoubor->setModified(false);
        const QString soubor = eSoubor->text().trimmed();
        // A path that is blank or names no existing file says nothing about the encoding, so the
        // present choice stays.
        if (soubor.isEmpty() || !QFileInfo(soubor).isFile()) return;
        const int kodovani = EsriKodovaniSady(soubor);
        // A negative answer means that the set names no encoding. Any other is used directly as an
        // index of the list, so its numbers and the order of the items must agree.
        if (kodovani >= 0) eKodovaniZnakuVDbf->setCurrentIndex(kodovani);
    });
    ePoznamkaKPodkladu = edit("ePoznamkaKPodkladu");
    auto *lPoznamka = new QLabel(QStringLiteral("&Poznámka k podkladu:"), Obsah);
    lPoznamka->setBuddy(ePoznamkaKPodkladu);
    horni->addWidget(lPoznamka, 1, 0);
    horni->addWidget(ePoznamkaKPodkladu, 1, 1, 1, 2);
    frSymbolBodu = new TfrZobrazeniBoduFrame(Obsah);
    frSymbolBodu->setObjectName("frSymbolBodu");
    horni->addWidget(new QLabel(QStringLiteral("Symbol pro zobrazení jednotlivých bodů:"), Obsah), 2, 0);
    horni->addWidget(frSymbolBodu, 2, 1, 1, 2);
    eShapeType = edit("eShapeType", true);
    // Wide enough for the longest type text with its note, so that it shows whole.
    {
        // Measures two candidates, a known type with the longer partial note and an unknown type
        // with a very long number, and takes the wider one.
        int sirka = 0;
        for (const QString &t : {EsriTypTvaruText(kEsriMultiPointZ) + QStringLiteral(" – některé tvary souboru program nezobrazuje"),
                                 EsriTypTvaruText(-2147483647) + QStringLiteral(" – program tvary tohoto typu nezobrazuje")})
            sirka = std::max(sirka, eShapeType->fontMetrics().horizontalAdvance(t));
        // The measured advance covers the text alone; the 16 pixels leave room for the field's
        // frame and inner margins.
        eShapeType->setMinimumWidth(sirka + 16);
    }
    horni->addWidget(new QLabel(QStringLiteral("Typ:"), Obsah), 3, 0);
    horni->addWidget(eShapeType, 3, 1, 1, 2);
    eKodovaniZnakuVDbf = new QComboBox(Obsah);
    eKodovaniZnakuVDbf->setObjectName("eKodovaniZnakuVDbf");
    // The index is what KodovaniZnakuVDbf stores: 0 for Windows-1250, 1 for UTF-8. New encodings
    // belong at the end, or saved underlays would read their tables differently.
    eKodovaniZnakuVDbf->addItems({QStringLiteral("Windows-1250"), QStringLiteral("UTF-8")});
    horni->addWidget(new QLabel(QStringLiteral("Kódování znaků v připojené tabulce .dbf:"), Obsah), 4, 0);
    horni->addWidget(eKodovaniZnakuVDbf, 4, 1, 1, 2);
    hl->addLayout(horni);

    auto *gUmisteni = new QGroupBox(QStringLiteral("Umístění připojeného podkladu [m]:"), Obsah);
    auto *gu = new QGridLayout(gUmisteni);
    gu->addWidget(new QLabel(QStringLiteral("Posun počátku:"), gUmisteni), 0, 0);
    ePosunX = edit("ePosunX");
    ePosunY = edit("ePosunY");
    ePosunZ = edit("ePosunZ");
    const char *popisky[] = {"&X =", "&Y =", "&Z ="};
    QLineEdit *posuny[] = {ePosunX, ePosunY, ePosunZ};
    // Axis i takes columns 1 + 2i and 2 + 2i: X sits in 1 and 2, Y in 3 and 4, Z in 5 and 6. The
    // extents and centres below use columns 2, 4 and 6 to stand under their fields, and the
    // buttons take column 7.
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QString::fromUtf8(popisky[i]), gUmisteni);
        l->setBuddy(posuny[i]);
        gu->addWidget(l, 0, 1 + 2 * i);
        gu->addWidget(posuny[i], 0, 2 + 2 * i);
    }
    bPosunPodleGpsPozice = new QPushButton(QStringLiteral("Posun dle &GPS"), gUmisteni);
    bPosunPodleGpsPozice->setObjectName("bPosunPodleGpsPozice");
    bPosunPodleGpsPozice->setToolTip(QStringLiteral("Nastavit posun podle GPS pozice pozemku"));
    connect(bPosunPodleGpsPozice, &QPushButton::clicked, this,
            [this] { VzorForm::SpustSOsetrenim([this] { aPosunPodleGpsPoziceExecute(); }); });
    gu->addWidget(bPosunPodleGpsPozice, 0, 7);
    gu->addWidget(new QLabel(QStringLiteral("Extrémy (min. a max.):"), gUmisteni), 1, 0);
    lMinX = label("lMinX");
    lMaxX = label("lMaxX");
    lMinY = label("lMinY");
    lMaxY = label("lMaxY");
    lMinZ = label("lMinZ");
    lMaxZ = label("lMaxZ");
    gu->addWidget(lMinX, 1, 2);
    gu->addWidget(lMinY, 1, 4);
    gu->addWidget(lMinZ, 1, 6);
    gu->addWidget(lMaxX, 2, 2);
    gu->addWidget(lMaxY, 2, 4);
    gu->addWidget(lMaxZ, 2, 6);
    bPosunPodleExtremu = new QPushButton(QStringLiteral("&Nastavit posun"), gUmisteni);
    bPosunPodleExtremu->setObjectName("bPosunPodleExtremu");
    bPosunPodleExtremu->setToolTip(QStringLiteral(
        "Nastavit posun počátku souřadnic automaticky podle extrémních hodnot souřadnic. Posun se nastaví jako "
        "průměr z minima a maxima."));
    connect(bPosunPodleExtremu, &QPushButton::clicked, this,
            [this] { VzorForm::SpustSOsetrenim([this] { aPosunPodleExtremuExecute(); }); });
    gu->addWidget(bPosunPodleExtremu, 1, 7);
    gu->addWidget(new QLabel(QStringLiteral("Střed:"), gUmisteni), 3, 0);
    lStredX = label("lStredX");
    lStredY = label("lStredY");
    lStredZ = label("lStredZ");
    gu->addWidget(lStredX, 3, 2);
    gu->addWidget(lStredY, 3, 4);
    gu->addWidget(lStredZ, 3, 6);
    hl->addWidget(gUmisteni);

    auto *gOtoceni = new QGroupBox(QStringLiteral("Otočení připojeného podkladu:"), Obsah);
    auto *go = new QGridLayout(gOtoceni);
    auto *poznamka = new QLabel(QStringLiteral("Kladná čísla otočí podklad ve směru hodinových ručiček, záporná proti "
                                               "směru hodinových ručiček."),
                                gOtoceni);
    poznamka->setWordWrap(true);
    go->addWidget(poznamka, 0, 0, 1, 3);
    eRotace = edit("eRotace");
    go->addWidget(new QLabel(QStringLiteral("Otočení podkladu [°]:"), gOtoceni), 1, 0);
    go->addWidget(eRotace, 1, 1);
    eRotaceDoporucena = edit("eRotaceDoporucena", true);
    go->addWidget(new QLabel(QStringLiteral("Doporučené otočení [°]:"), gOtoceni), 2, 0);
    go->addWidget(eRotaceDoporucena, 2, 1);
    bPrevzitDoporuceneOtoceni = new QPushButton(QStringLiteral("Použít &doporučené otočení"), gOtoceni);
    bPrevzitDoporuceneOtoceni->setObjectName("bPrevzitDoporuceneOtoceni");
    // Only copies text from one field to another, with no file or conversion involved.
    connect(bPrevzitDoporuceneOtoceni, &QPushButton::clicked, this, [this] { aPrevzitDoporuceneOtoceniExecute(); });
    go->addWidget(bPrevzitDoporuceneOtoceni, 2, 2);
    auto *poznamka2 = new QLabel(
        QStringLiteral("U podkladů v JTSK je vhodné použít doporučené otočení, aby byl sever nahoře."), gOtoceni);
    poznamka2->setWordWrap(true);
    go->addWidget(poznamka2, 3, 0, 1, 3);
    hl->addWidget(gOtoceni);

    auto *gPudorys = new QGroupBox(QStringLiteral("Půdorys:"), Obsah);
    auto *gp = new QGridLayout(gPudorys);
    eZobrazit2D = new QCheckBox(QStringLiteral("Zobrazit &v půdorysu"), gPudorys);
    eZobrazit2D->setObjectName("eZobrazit2D");
    eBarva2D = new tBarva(gPudorys, QStringLiteral("Barva v půdorysu"));
    eBarva2D->setObjectName("eBarva2D");
    // Both colour fields are switched to BGRA because the underlay keeps its colours in that form,
    // and OKClick reads them back through GetBarvaBgra.
    eBarva2D->PrepniDoBgra();
    eSymbolBodu2DVelikostPx = edit("eSymbolBodu2DVelikostPx");
    eSymbolBodu2DVelikostPx->setToolTip(QStringLiteral("Velikost symbolu v pixelech (nepodléhá změně měřítka)"));
    gp->addWidget(eZobrazit2D, 0, 0);
    gp->addWidget(eBarva2D, 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Velikost symbolu bodů [px]:"), gPudorys), 1, 0);
    gp->addWidget(eSymbolBodu2DVelikostPx, 1, 1);
    auto *g3D = new QGroupBox(QStringLiteral("3D zobrazení:"), Obsah);
    auto *g3 = new QGridLayout(g3D);
    eZobrazit3D = new QCheckBox(QStringLiteral("Zobrazit ve &3D"), g3D);
    eZobrazit3D->setObjectName("eZobrazit3D");
    eBarva3D = new tBarva(g3D, QStringLiteral("Barva ve 3D"));
    eBarva3D->setObjectName("eBarva3D");
    eBarva3D->PrepniDoBgra();
    eSymbolBodu3DVelikostM = edit("eSymbolBodu3DVelikostM");
    eSymbolBodu3DVelikostM->setToolTip(QStringLiteral("Velikost symbolu v metrech"));
    g3->addWidget(eZobrazit3D, 0, 0);
    g3->addWidget(eBarva3D, 0, 1);
    g3->addWidget(new QLabel(QStringLiteral("Velikost symbolu bodů [m]:"), g3D), 1, 0);
    g3->addWidget(eSymbolBodu3DVelikostM, 1, 1);
    auto *zobrazeni = new QHBoxLayout();
    zobrazeni->addWidget(gPudorys);
    zobrazeni->addWidget(g3D);
    hl->addLayout(zobrazeni);

    // The recommended turn depends on X and Y together, so either of them recomputes it. The Z
    // shift has no part in it and is not connected.
    for (QLineEdit *e : {ePosunX, ePosunY, eShapeType, eSymbolBodu2DVelikostPx, eSymbolBodu3DVelikostM})
        connect(e, &QLineEdit::textChanged, this, [this] { ePosunXChange(); });
    // Puts the dialog into its state without a file: stars, no type, and the buttons enabled
    // according to empty shifts.
    ZobrazExtremy(nullptr);
    ePosunXChange();
}

TVlozenyPodkladShpForm::~TVlozenyPodkladShpForm() = default;

// The window's project comes first, then that of the first selected element. The result is null
// when neither is there, and the callers that read the plot's position check for it.
tProjekt *TVlozenyPodkladShpForm::Projekt() const {
    if (Okno && Okno->Projekt) return Okno->Projekt;
    if (v && v->Count() > 0) return v->GetItem(0)->DejProjekt();
    return nullptr;
}

// Without a project there is no position either, so the answer is false.
bool TVlozenyPodkladShpForm::MaGpsPozici() const {
    tProjekt *p = Projekt();
    return p && p->Vykres.JeGpsPoziceZadana();
}

// Wraps a single element in a selection, so that Nastav and OKClick need only one way of working.
// The form owns this selection because OKClick still reads it long after this call has returned.
void TVlozenyPodkladShpForm::Nastav1(tObjektHT *prvek, tOkno *aOkno, bool aNovy) {
    fInterniVyber = std::make_unique<tVyber>();
    fInterniVyber->Add(prvek, false);
    Nastav(fInterniVyber.get(), aOkno, aNovy);
}

// The base class takes the selection first; the rest fills the fields from the underlays in it. A
// field whose values differ is left in a state that OKClick recognises as "do not change": blank
// text, a partly checked box, no colour or index -1.
void TVlozenyPodkladShpForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const auto prvky = Podklady(av);
    const bool vice = prvky.size() > 1;

    auto text = [&](QLineEdit *e, auto dej, auto format) {
        // The type of h follows from what dej returns. The call inside decltype is not evaluated,
        // so front() is not touched here even for an empty list.
        decltype(dej(prvky.front())) h{};
        e->setText(SpolecnaHodnota(prvky, dej, h) ? format(h) : QString());
    };
    // A shared decimal keeps every digit while left as shown.
    auto cislo = [&](QLineEdit *e, double (*dej)(tVlozenyPodkladShp *)) {
        double h = 0;
        const bool shoda = SpolecnaHodnota(prvky, dej, h);
        // The last argument tells the field that the values differ, so that the first element's
        // number is not offered as if it were common to all.
        UNI::ZobrazPresneCislo(e, h, !shoda);
    };
    auto retezec = [](const QString &s) { return s; };
    // With no underlay in the selection the fields keep what they held.
    if (!prvky.empty()) {
        text(eSoubor, [](tVlozenyPodkladShp *p) { return p->Soubor; }, retezec);
        text(ePoznamkaKPodkladu, [](tVlozenyPodkladShp *p) { return p->PoznamkaKPodkladu; }, retezec);
        cislo(ePosunX, [](tVlozenyPodkladShp *p) { return p->PosunX; });
        cislo(ePosunY, [](tVlozenyPodkladShp *p) { return p->PosunY; });
        cislo(ePosunZ, [](tVlozenyPodkladShp *p) { return p->PosunZ; });
        cislo(eRotace, [](tVlozenyPodkladShp *p) { return p->Rotace; });
        cislo(eSymbolBodu3DVelikostM, [](tVlozenyPodkladShp *p) { return p->SymbolBodu3DVelikostM; });
        text(eSymbolBodu2DVelikostPx, [](tVlozenyPodkladShp *p) { return p->SymbolBodu2DVelikostPx; },
             [](int32_t h) { return QString::number(h); });
        auto zaskrtni = [&](QCheckBox *b, bool (*dej)(tVlozenyPodkladShp *)) {
            bool h = false;
            // With several elements the third state stays reachable by clicking, so the user can
            // return to leaving each element as it is. A single element always agrees with itself
            // and gets a plain two-state box.
            b->setTristate(vice);
            if (SpolecnaHodnota(prvky, dej, h))
                b->setCheckState(h ? Qt::Checked : Qt::Unchecked);
            else
                b->setCheckState(Qt::PartiallyChecked);
        };
        zaskrtni(eZobrazit2D, [](tVlozenyPodkladShp *p) { return p->Zobrazit2D; });
        zaskrtni(eZobrazit3D, [](tVlozenyPodkladShp *p) { return p->Zobrazit3D; });
        const auto barva = [&](tBarva *b, TAlphaColor (*dej)(tVlozenyPodkladShp *)) {
            TAlphaColor h = 0;
            // No value, rather than some colour, marks a selection with differing colours.
            UNI::SpolecnaBarva(b, SpolecnaHodnota(prvky, dej, h) ? std::optional<TAlphaColor>(h) : std::nullopt);
        };
        barva(eBarva2D, [](tVlozenyPodkladShp *p) { return p->Barva2DBgra; });
        barva(eBarva3D, [](tVlozenyPodkladShp *p) { return p->Barva3DBgra; });
        // One variable serves both lists; it is read only when the values agree, and -1 clears the
        // list otherwise.
        uint8_t b = 0;
        frSymbolBodu->SetHodnota(
            SpolecnaHodnota(prvky, [](tVlozenyPodkladShp *p) { return p->SymbolBodu; }, b) ? int(b) : -1);
        eKodovaniZnakuVDbf->setCurrentIndex(
            SpolecnaHodnota(prvky, [](tVlozenyPodkladShp *p) { return p->KodovaniZnakuVDbf; }, b) ? int(b) : -1);
    }
    VstupEsri = nullptr;
    // Takes the file only if the element already has it loaded, since EsriShp does not load
    // anything. The pointer stays owned by the element and is valid until the element drops its
    // file, so it must not be deleted here.
    if (prvky.size() == 1) VstupEsri = prvky.front()->EsriShp();
    // Has to come after eSoubor was filled, because the message about shapes that are not drawn is
    // built with the name in that field.
    ZobrazExtremy(VstupEsri);
    ePosunXChange();
}

// Null means that no file is loaded: every label gets a star and the type is cleared.
void TVlozenyPodkladShpForm::ZobrazExtremy(const tEsriShp *esri) {
    auto nastav = [](QLabel *l, const QString &t) {
        l->setText(t);
        // The tooltip repeats the whole text, for a label too narrow to show a long coordinate.
        l->setToolTip(t);
    };
    QLabel *mins[] = {lMinX, lMinY, lMinZ};
    QLabel *maxs[] = {lMaxX, lMaxY, lMaxZ};
    QLabel *stredy[] = {lStredX, lStredY, lStredZ};
    if (!esri) {
        for (int i = 0; i < 3; ++i) {
            nastav(mins[i], kHvezdicka);
            nastav(maxs[i], kHvezdicka);
            nastav(stredy[i], kHvezdicka);
        }
        eShapeType->setText(QString());
        eShapeType->setToolTip(QString());
        return;
    }
    const double lo[] = {esri->XMin, esri->YMin, esri->ZMin};
    const double hi[] = {esri->XMax, esri->YMax, esri->ZMax};
    for (int i = 0; i < 3; ++i) {
        // Minimum and maximum are shown only when they span something, while the centre is shown
        // in any case. X from 100 to 300 gives both ends and the centre 200; a single point at 5
        // gives stars and the centre 5.
        const bool plati = hi[i] > lo[i];
        nastav(mins[i], plati ? Cislo2n(lo[i]) : kHvezdicka);
        nastav(maxs[i], plati ? Cislo2n(hi[i]) : kHvezdicka);
        nastav(stredy[i], Cislo2n((lo[i] + hi[i]) / 2));
    }
    // A file whose shapes the underlay cannot draw says so where its type is shown.
    const QString nezobrazeno = esri->ZpravaONezobrazenychTypech(eSoubor->text().trimmed());
    // Three outcomes: an undrawable header type over no shapes gets the note that the type is not
    // shown; otherwise a file with some undrawn shapes gets the partial note; the rest show the
    // bare type. An unknown header type over twelve drawn lines and nothing else therefore carries
    // no note.
    QString typ = EsriTypTvaruText(esri->ShapeType);
    // A header type the underlay does not draw matters only when no record was drawn: some
    // writers leave a type nobody knows in the header over points or lines.
    if (!EsriTypSeZobrazuje(esri->ShapeType) && esri->Count() == 0)
        typ = EsriNazevNezobrazenehoTypu(esri->ShapeType) + QStringLiteral(" – program tvary tohoto typu nezobrazuje");
    else if (!nezobrazeno.isEmpty())
        typ += QStringLiteral(" – některé tvary souboru program nezobrazuje");
    eShapeType->setText(typ);
    // The field has room for a short note only, so the full message goes into the tooltip when
    // there is one.
    eShapeType->setToolTip(nezobrazeno.isEmpty() ? typ : nezobrazeno);
}

// Lets the user pick a file, reads it at once and shows what it holds. The underlay itself is not
// changed; it gets the name in OKClick and reads the file for itself.
void TVlozenyPodkladShpForm::aNajitSouborExecute() {
    const QString zvoleny = VyberSouboru(this, eSoubor->text().trimmed());
    if (zvoleny.isEmpty()) {
        // Giving up the very first search of a new underlay gives up the underlay; the close
        // is queued so the search's own event handling ends first.
        if (!NeniPrvne && Novy)
            QMetaObject::invokeMethod(this, [this] { done(ModalniVysledek::mrCancel); }, Qt::QueuedConnection);
        // Set on both ways out, so giving up a later search only returns to the dialog with the
        // earlier file still named.
        NeniPrvne = true;
        return;
    }
    NeniPrvne = true;
    tPresypaciHodiny hodiny;
    eSoubor->setText(zvoleny);
    // Suggests a note only where none was written. The name loses its last suffix alone:
    // "ulice.stred.shp" gives "ulice.stred".
    if (ePoznamkaKPodkladu->text().isEmpty()) ePoznamkaKPodkladu->setText(QFileInfo(zvoleny).completeBaseName());
    // The earlier file's shapes and extents go before the new read starts, so they are not shown
    // beside the new name if the read raises.
    TmpEsri.reset();
    ZobrazExtremy(nullptr);
    // Read into a local object first, so that TmpEsri takes over only a read that ran to its end.
    auto esri = std::make_unique<tEsriShp>();
    esri->NactiZeSouboru(zvoleny);
    TmpEsri = std::move(esri);
    ZobrazExtremy(TmpEsri.get());
    // What the file holds but the underlay will not show is told once, when it is picked.
    QStringList varovani;
    const QString typy = TmpEsri->ZpravaONezobrazenychTypech(zvoleny);
    if (!typy.isEmpty()) varovani << typy;
    const QString dbf = TmpEsri->NeuplnostDbf();
    if (!dbf.isEmpty()) varovani << dbf;
    if (!varovani.isEmpty()) UNI::ZobrazUpozorneni(varovani.join(u'\n'));
    // A set that names its encoding starts the choice there; the user may still change it.
    const int kodovani = EsriKodovaniSady(zvoleny);
    if (kodovani >= 0) eKodovaniZnakuVDbf->setCurrentIndex(kodovani);
    // The suggested note is selected, so typing replaces it straight away.
    ePoznamkaKPodkladu->setFocus();
    ePoznamkaKPodkladu->selectAll();
}

// Proposes a shift from the extents of the file, with one just picked going before the one the
// element had loaded. Without either nothing happens.
void TVlozenyPodkladShpForm::aPosunPodleExtremuExecute() {
    const tEsriShp *esri = TmpEsri ? TmpEsri.get() : VstupEsri;
    if (!esri) return;
    // Cuts the fraction toward zero: X from -743500 to -742920.5 has its middle at -743210.25 and
    // gives -743210. The shift needs no finer value, as it may lie anywhere near the middle.
    auto cele = [](double h) { return UNI::KratkyTvarCisla(std::trunc(h)); };
    // Equal ends are accepted here, so a file with a single point can still give a shift. An axis
    // whose maximum lies below its minimum has no extent, and its field stays as it was.
    if (esri->XMax >= esri->XMin) ePosunX->setText(cele((esri->XMin + esri->XMax) / 2));
    if (esri->YMax >= esri->YMin) ePosunY->setText(cele((esri->YMin + esri->YMax) / 2));
    if (esri->ZMax >= esri->ZMin) {
        // Heights all above zero use their middle, otherwise the lowest one is taken: 200 to 300
        // gives 250, 0 to 300 gives 0 and -5 to 10 gives -5.
        const double z = esri->ZMin > 0 ? (esri->ZMin + esri->ZMax) / 2 : esri->ZMin;
        ePosunZ->setText(cele(z));
    }
}

void TVlozenyPodkladShpForm::aPosunPodleGpsPoziceExecute() {
    tProjekt *p = Projekt();
    if (!p || !p->Vykres.JeGpsPoziceZadana()) return;
    tBod jtsk;
    // A failed conversion leaves both shift fields as they were.
    if (!Wgs84NaJtsk(jtsk, p->Vykres.GpsPoziceSirka, p->Vykres.GpsPoziceDelka)) {
        UNI::ZobrazUpozorneni(QStringLiteral("Převod souřadnic z WGS-84 do JTSK se nezdařil."));
        return;
    }
    // The shift has the opposite sign to the S-JTSK values: 743210.5 and 1043120.25 are written as
    // -743210.50 and -1043120.25. That is the sign ePosunXChange expects, so the recommended turn
    // appears by itself.
    ePosunX->setText(UNI::FormatCisla(QStringLiteral("%.2f"), {-jtsk.xx}));
    ePosunY->setText(UNI::FormatCisla(QStringLiteral("%.2f"), {-jtsk.yy}));
}

// Copies the exact text, so that the comparison in OKClick finds the two fields equal and does not
// ask.
void TVlozenyPodkladShpForm::aPrevzitDoporuceneOtoceniExecute() { eRotace->setText(eRotaceDoporucena->text()); }

// Decides whether the shift looks like S-JTSK and refreshes everything that hangs on it: the
// recommended turn, its colour and the buttons. It runs at each keystroke, so half-typed numbers
// are normal here and are not reported.
void TVlozenyPodkladShpForm::ePosunXChange() {
    PosunOdhadnutNaJtsk = false;
    QString doporuceni;
    try {
        // When a text cannot be read, PosunX or PosunY may keep an earlier value. The two are
        // meaningful only while PosunOdhadnutNaJtsk is true, and OKClick uses them only after that
        // test.
        PosunX = UNI::DesetinneCisloZTextu(ePosunX->text());
        PosunY = UNI::DesetinneCisloZTextu(ePosunY->text());
        // Both values must lie strictly inside the window of negated S-JTSK coordinates. A shift
        // of -743000, -1043000 passes; the same numbers without the minus signs, or swapped, do
        // not.
        if (PosunX > -910000 && PosunX < -170000 && PosunY > -1400000 && PosunY < -910000 && PosunX > PosunY) {
            PosunOdhadnutNaJtsk = true;
            // Ten decimals are shown, more than single precision holds, so the angle stays double.
            const double otoceni = -KonvergenceMeridianuJtsk(tBod{-PosunX, -PosunY}) * 180.0 / M_PI;
            doporuceni = UNI::FormatCisla(QStringLiteral("%.10f"), {otoceni});
        }
    } catch (const ExHortana &) {
        PosunOdhadnutNaJtsk = false;
        doporuceni.clear();
    }
    eRotaceDoporucena->setText(doporuceni);
    bPrevzitDoporuceneOtoceni->setEnabled(PosunOdhadnutNaJtsk);
    QPalette pal = eRotaceDoporucena->palette();
    // Green draws attention to a recommendation; without one the dialog's own background colour
    // comes back.
    pal.setColor(QPalette::Base, PosunOdhadnutNaJtsk ? QColor(0, 255, 0) : palette().color(QPalette::Base));
    eRotaceDoporucena->setPalette(pal);
    // Refreshed here because the project becomes known only in Nastav, which ends by calling this
    // method.
    bPosunPodleGpsPozice->setEnabled(MaGpsPozici());
}

// Works in a fixed order: questions, reading of numbers, the plot's position, then the elements.
// Each early return comes before any element is written and leaves the dialog open, so the user
// can correct the input and confirm again.
void TVlozenyPodkladShpForm::OKClick() {
    // Takes the focus from the field being edited, so that its editingFinished runs first. A path
    // typed just before pressing Enter thus still sets its encoding.
    OK->setFocus();
    if (PosunOdhadnutNaJtsk && eRotace->text().trimmed() != eRotaceDoporucena->text().trimmed()) {
        const QString doporuceni = eRotaceDoporucena->text().trimmed();
        const QString otazka =
            QStringLiteral(
                "Podle zadaného posunu se zdá, že podklad je v souřadném systému S-JTSK. Protože souřadný systém "
                "S-JTSK nemá sever nahoře, je doporučeno použít otočení podkladu o %1°, aby sever byl nahoře a "
                "mohli jste využít např. webové mapové služby. Vámi zadané otočení je %2°. Chcete raději použít "
                "doporučenou hodnotu %1°?")
                .arg(doporuceni, eRotace->text().trimmed());
        const int odpoved = UNI::DotazAnoNeStorno(otazka);
        // A negative answer is a cancel and returns to the dialog. 1 takes the recommended turn,
        // and anything else keeps the user's own.
        if (odpoved < 0) return;
        if (odpoved == 1) eRotace->setText(eRotaceDoporucena->text());
    }
    // The answer is only remembered here: the plot's position is set after every number has
    // been read, so that a wrong number leaves the project as it was.
    bool umistitPozemek = false;
    // Asked only while the plot has no position, so an existing one is never overwritten from
    // here.
    if (PosunOdhadnutNaJtsk && !MaGpsPozici()) {
        const int odpoved = UNI::DotazAnoNeStorno(QStringLiteral(
            "Pozemek dosud nemá vyplněnou GPS pozici. U právě připojovaného podkladu jste zadali posun, který "
            "vypadá jako S-JTSK souřadnice. Chcete podle tohoto posunu nastavit pozici pozemku, abyste mohli např. "
            "využít webové mapové služby? (Pokud v budoucnu upravíte posun podkladu, nezapomeňte, už ručně, "
            "nastavit pozici pozemku podle nového posunu!)"));
        if (odpoved < 0) return;
        umistitPozemek = odpoved == 1;
    }

    // Every filled number first, so a bad one leaves every element untouched.
    struct tCislo {
        // A blank field has vyplneno false and its h is not used. That keeps "leave each element's
        // own value" apart from a typed zero.
        QLineEdit *e;
        bool vyplneno;
        double h;
    };
    tCislo posunX{ePosunX, !ePosunX->text().trimmed().isEmpty(), 0};
    tCislo posunY{ePosunY, !ePosunY->text().trimmed().isEmpty(), 0};
    tCislo posunZ{ePosunZ, !ePosunZ->text().trimmed().isEmpty(), 0};
    tCislo rotace{eRotace, !eRotace->text().trimmed().isEmpty(), 0};
    tCislo velikost3D{eSymbolBodu3DVelikostM, !eSymbolBodu3DVelikostM->text().trimmed().isEmpty(), 0};
    // Must stay after the questions, since the answer to the first one may have replaced the text
    // of eRotace.
    for (tCislo *c : {&posunX, &posunY, &posunZ, &rotace, &velikost3D})
        if (c->vyplneno) c->h = CtiDesetinne(c->e);
    const bool px2DVyplneno = !eSymbolBodu2DVelikostPx->text().trimmed().isEmpty();
    const int px2D = px2DVyplneno ? CtiCele(eSymbolBodu2DVelikostPx) : 0;

    if (umistitPozemek) {
        double sirka = 0, delka = 0;
        QString chyba;
        tProjekt *p = Projekt();
        // The shift holds negated coordinates, so the signs are turned back: -743000, -1043000 is
        // converted as 743000, 1043000. The latitude and longitude go into the drawing only after
        // the conversion has succeeded.
        if (p && JtskNaWgs84VOblasti(tBod{-PosunX, -PosunY}, sirka, delka, &chyba)) {
            p->Vykres.GpsPoziceSirka = sirka;
            p->Vykres.GpsPoziceDelka = delka;
        } else {
            // A shift outside the grid's area places nothing: the drawing keeps no position.
            UNI::ZobrazUpozorneni(chyba.isEmpty() ? QStringLiteral("Převod souřadnic z JTSK do WGS-84 se nezdařil.")
                                                  : chyba);
            return;
        }
    }

    const auto prvky = Podklady(v);
    // Blank text means different things: for one element the user has cleared it, for several it
    // may just mean that their texts differ. Therefore only a single element can have its file
    // name or note emptied here.
    const bool jeden = prvky.size() == 1;
    const QString soubor = eSoubor->text().trimmed();
    const QString poznamka = ePoznamkaKPodkladu->text();
    ZapisDoVsech([this] { return std::make_unique<tVlozenyPodkladShp>(Projekt()); },
                 [&](tObjektHT *o) {
                     // Writes only the decided fields. With three underlays at different X shifts
                     // and a common Y, a new Y alone changes Y in all three and keeps each one's
                     // X.
                     auto *p = dynamic_cast<tVlozenyPodkladShp *>(o);
                     if (!p) return;
                     if (!soubor.isEmpty() || jeden) {
                         // Only a changed name drops the loaded shapes. Dropping also clears the
                         // mark of a failed load, without which the new file would never be tried;
                         // an unchanged name spares a second read.
                         if (p->Soubor != soubor) {
                             p->OdstranNactenyPodklad();
                             p->Soubor = soubor;
                         }
                     }
                     if (!poznamka.isEmpty() || jeden) p->PoznamkaKPodkladu = poznamka;
                     // The partly checked state stands for differing values, so each element keeps
                     // its own switch.
                     if (eZobrazit2D->checkState() != Qt::PartiallyChecked)
                         p->Zobrazit2D = eZobrazit2D->checkState() == Qt::Checked;
                     if (eZobrazit3D->checkState() != Qt::PartiallyChecked)
                         p->Zobrazit3D = eZobrazit3D->checkState() == Qt::Checked;
                     if (posunX.vyplneno) p->PosunX = posunX.h;
                     if (posunY.vyplneno) p->PosunY = posunY.h;
                     if (posunZ.vyplneno) p->PosunZ = posunZ.h;
                     if (rotace.vyplneno) p->Rotace = rotace.h;
                     if (velikost3D.vyplneno) p->SymbolBodu3DVelikostM = velikost3D.h;
                     if (px2DVyplneno) p->SymbolBodu2DVelikostPx = px2D;
                     // Zero means that no colour is chosen, as with differing colours, and leaves
                     // the element's colour alone.
                     if (eBarva2D->GetBarvaBgra() != 0) p->Barva2DBgra = eBarva2D->GetBarvaBgra();
                     if (eBarva3D->GetBarvaBgra() != 0) p->Barva3DBgra = eBarva3D->GetBarvaBgra();
                     // The same rule holds for both lists: index -1 is no choice and must not
                     // reach the cast, where it would turn into 255.
                     if (frSymbolBodu->Hodnota() >= 0) p->SymbolBodu = uint8_t(frSymbolBodu->Hodnota());
                     if (eKodovaniZnakuVDbf->currentIndex() >= 0)
                         p->KodovaniZnakuVDbf = uint8_t(eKodovaniZnakuVDbf->currentIndex());
                 });
    // Closes the dialog as confirmed, which is reached only after all the elements have been
    // written.
    done(ModalniVysledek::mrOk);
}

