/*
 * Edits the definition a plant's 3D tree grows from, grows an individual and draws it in a turning
 * preview. One static parameter table drives the fields, the sliders, the filling of the controls
 * and the reading back. A change that affects growth restarts a short timer, whose tick reads the
 * controls into the current definition and grows anew; other changes just repaint, and the drawing
 * reads the controls into a copy of its own. While the program writes to a parameter field or
 * slider, fProgramove mutes its handlers, so code that fills them starts the regrowth itself. A
 * stored hash tells whether the model needs saving.
 */
#include "plantdb/ui/ModelStromuEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <GL/gl.h>
#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/GeneralizedCylinders.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/textury/TexturyCache.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/ui/Barva.h"
#include "core/Dialogy.h"
#include "core/UNIText.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/ModelStromuKresleni.h"
#include "plantdb/ModelyStromuCache.h"
#include "project/SluzbyProjektu.h"

using namespace Qt::StringLiterals;

// ---- the parameters ----

namespace ModelStromuEditor {

// One row per editable parameter: field name, label, tooltip, the parameter's name in the
// definition, page, factor from stored to shown value, whole number or not, slider scale with its
// range and divisor, digits written by the slider, and whether a change needs regrowth. For
// eListVelikost, slider position 125 divided by 10 shows 12.5, and divided by the factor 100 it is
// stored as 0.125. The vector is static because the constructor's handlers keep references to its
// rows.
const std::vector<tParametrModeluEditoru> &Parametry() {
    using S = tStupniceModelu;
    // In the definition's order: a bad text stops the reading there, the rest keep their values.
    static const std::vector<tParametrModeluEditoru> p = {
        {"eKorunaNepravidelnost", "Nepravidelnost [%]:", "0-50", "KorunaNepravidelnost", 0, 100, false, S::Zadna, 0, 0, 1, 0, true},
        {"eKorunaNepravidelnostVyhlazeni", "Vyhlazování nepravidelností [%]:", "0-100", "KorunaNepravidelnostVyhlazeni", 0, 100,
         false, S::Zadna, 0, 0, 1, 0, true},
        {"eNahodnaChybaRustu", "Náhodná chyba růstu [%]:", "0-90", "NahodnaChybaRustu", 0, 100, false, S::Zadna, 0, 0, 1, 0, true},
        {"eKmenyPocet", "Počet kmenů:", "1-100", "KmenyPocet", 0, 1, true, S::Zadna, 0, 0, 1, 0, true},
        {"eKmenyVariabilita", "Variabilita kmenů [%]:", "0-100", "KmenyVariabilita", 0, 100, false, S::Zadna, 0, 0, 1, 0, true},
        {"eKmenyTloustka", "Tloušťka kmene:", "", "KmenyTloustka", 0, 1, false, S::Tloustka, -900, 900, 1, 5, true},
        {"eAtraktoryPocet", "Počet atraktorů:", "1-100000", "AtraktoryPocet", 1, 1, true, S::Zadna, 0, 0, 1, 0, true},
        {"eAtraktoryProbuzeniProcent", "Procento dodatečných:", "0-100", "AtraktoryProbuzeniPodil", 1, 100, false, S::Zadna, 0, 0,
         1, 0, true},
        {"eAtraktoryProbuzeniMin", "Probuzení min.:", "0-1000", "AtraktoryProbuzeniMin", 1, 1, true, S::Zadna, 0, 0, 1, 0, true},
        {"eAtraktoryProbuzeniMax", "Probuzení max.:", "0-1000", "AtraktoryProbuzeniMax", 1, 1, true, S::Zadna, 0, 0, 1, 0, true},
        {"eDosahMin", "Dosah min:", "", "DosahMin", 1, 1, false, S::Podil, 0, 2000, 1000, 0, true},
        {"eDosahMax", "Dosah max:", "", "DosahMax", 1, 1, false, S::Podil, 0, 2000, 1000, 0, true},
        {"eOdumreniMin", "Odumření min:", "", "OdumreniMin", 1, 1, false, S::Podil, 0, 100, 1000, 0, true},
        {"eOdumreniMax", "Odumření max:", "", "OdumreniMax", 1, 1, false, S::Podil, 0, 100, 1000, 0, true},
        {"eVodorovneRozmisteni", "Vodorovně:", "", "VodorovneRozmisteni", 1, 1, false, S::Podil, -500, 500, 10, 0, true},
        {"eSvisleRozmisteni", "Svisle:", "", "SvisleRozmisteni", 1, 1, false, S::Podil, -50, 50, 10, 0, true},
        {"ePrirustek", "Přírůstek:", "", "Prirustek", 2, 1, false, S::Podil, 10, 1000, 10000, 0, true},
        {"eTropismusZ", "Geotropismus:", "", "TropismusZ", 2, 1, false, S::Podil, -1000, 1000, 1000, 0, true},
        {"ePreferenceStredu", "Preference středu:", "", "PreferenceStredu", 2, 1, false, S::Podil, 0, 1000, 100, 0, true},
        {"eOpravdovyRust", "Opravdový růst od [%]:", "", "OpravdovyRust", 2, 1, false, S::Podil, 0, 1000, 10, 0, false},
        {"ePosunUzluZpetAKoef", "Vyhlazení větví, varianta A:", "0-1", "PosunUzluZpetAKoef", 2, 1, false, S::Zadna, 0, 0, 1, 0, true},
        {"ePosunUzluZpetAPocet", "x", "0-50", "PosunUzluZpetAPocet", 2, 1, true, S::Zadna, 0, 0, 1, 0, true},
        {"ePosunUzluZpetBKoef", "Vyhlazení větví, varianta B:", "0-1", "PosunUzluZpetBKoef", 2, 1, false, S::Zadna, 0, 0, 1, 0, true},
        {"ePosunUzluZpetBPocet", "x", "0-50", "PosunUzluZpetBPocet", 2, 1, true, S::Zadna, 0, 0, 1, 0, true},
        {"eSpojovaniVetviKoeficient", "Rozvětvení - tloušťky:", "1,5-2,5", "SpojovaniVetviKoeficient", 2, 1, false, S::Podil, 1500,
         2500, 1000, 5, true},
        {"eOptimalizaceRovnych", "Optimalizace rovných úseků [°]:", "0-50", "OptimalizaceRovnych", 2, 1, false, S::Zadna, 0, 0, 1, 0,
         true},
        {"eOptimalizaceBlizkych", "Optimalizace blízkých uzlů [%]:", "0-50", "OptimalizaceBlizkych", 2, 100, false, S::Zadna, 0, 0,
         1, 0, true},
        {"eListVelikost", "Velikost [cm]:", "", "VelikostListuMetry", 3, 100, false, S::Podil, 1, 1000, 10, 7, false},
        {"eListRozestup", "Rozestup [cm]:", "", "RozestupListuMetry", 3, 100, false, S::Podil, 1, 500, 10, 7, false},
        {"eListMiraOlisteni", "Míra olistění [%]:", "Kolik procent velikosti má mít listy", "MiraOlisteni", 3, 100, false, S::Podil,
         0, 1000, 10, 7, false},
        {"eListZplosteni", "Zploštění [%]:", "Jak moc mají být listy na vodorovných větvích rozmístěny naplocho",
         "OsaListuZplosteniVodorovnych", 3, 100, false, S::Podil, 0, 100, 1, -1, false},
        {"eListOsaSvisleMin", "Osa listu, svislice min.:", "", "OsaListuSvisleMin", 3, 1, false, S::Kubicka, -100, 100, 1, 7, false},
        {"eListOsaSvisleMax", "Osa listu, svislice max.:", "", "OsaListuSvisleMax", 3, 1, false, S::Kubicka, -100, 100, 1, 7, false},
        {"eListOsaSmerVetveMin", "Osa listu, větev min.:", "", "OsaListuSmerVetveMin", 3, 1, false, S::Kubicka, -100, 100, 1, 7,
         false},
        {"eListOsaSmerVetveMax", "Osa listu, větev max.:", "", "OsaListuSmerVetveMax", 3, 1, false, S::Kubicka, -100, 100, 1, 7,
         false},
        {"eListNormalaSmerVetveMin", "Normála, větev min.:", "", "NormalaListuSmerVetveMin", 3, 1, false, S::Kubicka, -100, 100, 1,
         7, false},
        {"eListNormalaSmerVetveMax", "Normála, větev max.:", "", "NormalaListuSmerVetveMax", 3, 1, false, S::Kubicka, -100, 100, 1,
         7, false},
        {"eListNormalaSvisleMin", "Normála, svislice min.:", "", "NormalaListuSvisleMin", 3, 1, false, S::Kubicka, -100, 100, 1, 7,
         false},
        {"eListNormalaSvisleMax", "Normála, svislice max.:", "", "NormalaListuSvisleMax", 3, 1, false, S::Kubicka, -100, 100, 1, 7,
         false},
        {"eListNormalaOdKmeneMin", "Normála, od středu min.:", "", "NormalaListuOdKmeneMin", 3, 1, false, S::Kubicka, -100, 100, 1,
         7, false},
        {"eListNormalaOdKmeneMax", "Normála, od středu max.:", "", "NormalaListuOdKmeneMax", 3, 1, false, S::Kubicka, -100, 100, 1,
         7, false},
        {"eTexturuKmeneOpakovatMax", "Texturu opakovat max.:", "1-50", "TexturuKmeneOpakovatMax", 4, 1, true, S::Podil, 1, 50, 1,
         -1, false},
    };
    return p;
}

// Turns a shown value into a slider position, the reverse of HodnotaZPozice. The thickness scale
// is symmetric around 1: 1.5 gives 50, and 0.5 gives -(1 / 0.5 - 1) * 100 = -100. Zero is caught
// before the division and lands in the middle.
int PoziceZHodnoty(const tParametrModeluEditoru &p, double v) {
    switch (p.Stupnice) {
    case tStupniceModelu::Zadna: return 0;
    case tStupniceModelu::Podil: return int(std::lround(v * p.Delitel));
    case tStupniceModelu::Tloustka:
        if (v > 1) return int(std::lround((v - 1) * 100));
        if (v == 0) return 0;
        return -int(std::lround((1 / v - 1) * 100));
    case tStupniceModelu::Kubicka: {
        // The cube root gives small values more of the slider's travel: 12.5 is 0.125 of 100, its
        // root is 0.5, so the position is 50. Taking b with the sign of v keeps the ratio
        // positive, and -12.5 gives -50.
        if (std::fabs(v) <= 1e-6) return 0;
        const double b = v > 0 ? 100 : -100;
        return int(std::lround(b * std::cbrt(v / b)));
    }
    }
    return 0;
}

// Turns a slider position into the value shown in the field. On the thickness scale 900 gives 1 +
// 9 = 10 and -900 gives 1 / (1 + 9) = 0.1, so the table's range covers a tenth to ten times. On
// the cubic scale position 50 gives 100 * 0.5 * 0.5 * 0.5 = 12.5.
double HodnotaZPozice(const tParametrModeluEditoru &p, int pozice) {
    switch (p.Stupnice) {
    case tStupniceModelu::Zadna: return 0;
    case tStupniceModelu::Podil: return pozice / p.Delitel;
    case tStupniceModelu::Tloustka:
        if (pozice > 0) return 1 + pozice / 100.0;
        if (pozice < 0) return 1 / (1 + std::abs(pozice) / 100.0);
        return 1;
    case tStupniceModelu::Kubicka: {
        if (pozice == 0) return 0;
        const double b = pozice > 0 ? 100 : -100, q = pozice / b;
        return b * q * q * q;
    }
    }
    return 0;
}

// Reads a parameter by its name. The macro lists of growth and leaf parameters expand into one
// comparison per parameter, so a name in the table must match the list's spelling exactly. The
// texture repetition is compared separately, after the two lists. An unknown name gives 0 without
// any message, which the editor would then show as the value.
double DejParametr(const tModelStromuDefinice &d, const QString &nazev) {
#define HORTANA_MS_DEJ(T, N, LO, HI, DEF)                                                                              \
    if (nazev == QLatin1String(#N)) return double(d.N());
    HORTANA_MODEL_STROMU_RUST(HORTANA_MS_DEJ)
    HORTANA_MODEL_STROMU_LISTY(HORTANA_MS_DEJ)
#undef HORTANA_MS_DEJ
    if (nazev == QLatin1String("TexturuKmeneOpakovatMax")) return d.TexturuKmeneOpakovatMax();
    return 0;
}

// The ten memory slots, an empty pointer standing for an empty slot. Being static they outlive the
// window, so a model put aside in one editor can be taken out in the next one opened during the
// same run.
std::array<std::unique_ptr<tModelStromuDefinice>, 10> &Pamet() {
    static std::array<std::unique_ptr<tModelStromuDefinice>, 10> pamet;
    return pamet;
}

} // namespace ModelStromuEditor

namespace {

// Numbers as the user writes them, without thousands separators (an edit of 20000 attractors
// must read back).
QLocale LokalEditoruModelu() {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// The same reading as the checked number entry of every dialog (either decimal separator,
// a simple expression), without a message: for the bars, the trunk fields and the preview.
bool CisloZEdituModelu(const QString &text, double &v) {
    try {
        v = UNI::DesetinneCisloZTextu(text);
    } catch (const ExHortana &) {
        return false;
    }
    // Infinity or a non-number counts as unreadable, so it cannot reach the rounding to a slider
    // position. By then v has already been written, which is why a caller with typed text looks at
    // the result before using v.
    return std::isfinite(v);
}

// A negative digit count rounds to a whole number, zero writes the shortest text that reads back
// as the same number, and a positive count gives that many significant digits: 2/3 with 5 digits
// becomes 0.66667, with the locale's own decimal separator.
QString TextCislaModelu(double v, int cislic) {
    if (cislic < 0) return QString::number(std::lround(v));
    return LokalEditoruModelu().toString(v, 'g', cislic == 0 ? QLocale::FloatingPointShortest : cislic);
}

// TColor keeps red in the lowest byte and blue in the third, the reverse of the order in QRgb:
// 0x0000FF is red here, so the number cannot be passed to QColor directly.
QColor BarvaZTColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace

// ---- the preview ----

class tNahledModeluStromu : public QWidget {
public:
    // The widget holds the shift and the drag state, while tilt, turning and zoom live in the
    // form, where the turning timer and the zoom actions change them too. The picture itself comes
    // from the form's VykresliNahled at the widget's current size.
    explicit tNahledModeluStromu(TModelStromuForm *f) : QWidget(f), fForm(f) {
        setObjectName(u"pbNahled"_s);
        setMinimumSize(200, 200);
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.drawImage(0, 0, fForm->VykresliNahled(size()));
    }
    void mousePressEvent(QMouseEvent *e) override {
        fMys = e->position().toPoint();
        fTahne = (e->buttons() & (Qt::LeftButton | Qt::RightButton)) != 0;
        setFocus();
    }
    // On a release, buttons() lists the buttons still down. Letting go of one of two held buttons
    // therefore keeps the drag going.
    void mouseReleaseEvent(QMouseEvent *e) override {
        // The turning resumes once no button holds the model.
        fTahne = (e->buttons() & (Qt::LeftButton | Qt::RightButton)) != 0;
    }
    // Works with the movement since the last event. With the left button a pixel shifts the
    // picture by a pixel; with the right one, a pixel down tilts by one degree, held between 0 and
    // 90, and a pixel sideways turns by half a degree. With both held, the shift wins.
    void mouseMoveEvent(QMouseEvent *e) override {
        const QPoint d = e->position().toPoint() - fMys;
        fMys = e->position().toPoint();
        if (e->buttons() & Qt::LeftButton) {
            fPosunX += d.x();
            fPosunY += d.y();
        } else if (e->buttons() & Qt::RightButton) {
            fForm->NahledNaklon = std::clamp(fForm->NahledNaklon + d.y(), 0.0, 90.0);
            fForm->NahledOtoceni += d.x() / 2.0;
        } else
            return;
        update();
    }
    void wheelEvent(QWheelEvent *e) override {
        // 0.9 a notch (120) back, 1 / 0.9 forward, and a touchpad's small turns in proportion:
        // a turn sideways, or none, leaves the size as it is.
        const int d = e->angleDelta().y();
        e->accept();
        if (d == 0) return;
        // A notch forward has d = 120, so the zoom is multiplied by 0.9 to the power -1, about
        // 1.11; half a notch gives about 1.05. Since the steps multiply, a notch back undoes a
        // notch forward, except at the limits 0.1 and 10, which the zoom actions share.
        fForm->NahledZoom = std::clamp(fForm->NahledZoom * std::pow(0.9, -d / 120.0), 0.1, 10.0);
        update();
    }

public:
    // While the user tilts or shifts the model with a button held, it does not turn under the
    // pointer.
    bool Tahne() const { return fTahne; }
    // The shift in widget pixels, summed over the drags. VykresliNahled converts it to view units,
    // so it keeps its size on the screen whatever the zoom.
    int fPosunX = 0, fPosunY = 0;

private:
    TModelStromuForm *fForm;
    bool fTahne = false;
    QPoint fMys;
};

// ---- the window ----

TModelStromuForm::TModelStromuForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(u"ModelStromuForm"_s);
    setWindowTitle(u"Prostorový model dřeviny"_s);
    btnOk->setText(u"&OK"_s);
    // The crown outline used for growing while no plant is chosen: two points, (20, 0) and (80,
    // 85). PripravRostlinu replaces it with the plant's own.
    TvarKoruny.Pocet = 2;
    TvarKoruny.x[0] = 20, TvarKoruny.y[0] = 0, TvarKoruny.x[1] = 80, TvarKoruny.y[1] = 85;

    auto *hlavni = new QHBoxLayout;
    fHlavniLayout->addLayout(hlavni, 1);

    // Left: the pages of parameters.
    auto *levy = new QVBoxLayout;
    hlavni->addLayout(levy);
    Stranky = new QTabWidget(this);
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    Stranky->setUsesScrollButtons(false);
    Stranky->setElideMode(Qt::ElideNone);
    Stranky->setObjectName(u"Stranky"_s);
    const char *const nazvyStran[] = {"Geometrie", "Atraktory", "Růst", "Olistění", "Textury", "Editor"};
    // The forms are indexed by page number, the same number that the table's rows carry. A page
    // added or moved here must be matched by the Strana values in the table and by the fixed
    // indices 0, 4 and 5 used below.
    std::array<QFormLayout *, 6> formy{};
    for (int i = 0; i < 6; ++i) {
        auto *s = new QWidget(Stranky);
        formy[size_t(i)] = new QFormLayout(s);
        Stranky->addTab(s, QString::fromUtf8(nazvyStran[i]));
    }
    // Builds a label, a field and, for a row with a scale, a slider. The handlers capture the row
    // by reference, which holds because the table is static and is not changed after it is made.
    for (const tParametrModeluEditoru &p : ModelStromuEditor::Parametry()) {
        QWidget *stranka = Stranky->widget(p.Strana);
        auto *e = new QLineEdit(stranka);
        e->setObjectName(QString::fromLatin1(p.Edit));
        if (*p.Napoveda) e->setToolTip(QString::fromUtf8(p.Napoveda));
        auto *radek = new QHBoxLayout;
        radek->addWidget(e);
        if (p.Stupnice != tStupniceModelu::Zadna) {
            auto *tb = new QSlider(Qt::Horizontal, stranka);
            // The slider takes the field's name with the leading letter replaced: eDosahMin
            // becomes tbDosahMin. TrackBar builds the same name to find it, so both places must
            // agree, and field names need exactly one letter of prefix.
            tb->setObjectName(u"tb"_s + QString::fromLatin1(p.Edit + 1));
            tb->setRange(p.TbMin, p.TbMax);
            radek->addWidget(tb, 1);
            connect(tb, &QSlider::valueChanged, this, [this, &p](int v) { TrackBarZmenen(p, v); });
        }
        formy[size_t(p.Strana)]->addRow(QString::fromUtf8(p.Popis), radek);
        connect(e, &QLineEdit::textChanged, this, [this, &p] { EditZmenen(p); });
    }
    {
        QFormLayout *f = formy[0];
        auto pevny = [this](const char *jmeno, const QString &text) {
            auto *e = new QLineEdit(text, this);
            e->setObjectName(QString::fromLatin1(jmeno));
            e->setReadOnly(true);
            return e;
        };
        f->addRow(u"Počet pásů:"_s, pevny("ePocetPasu", QString::number(tModelStromuPripravaJedince::PocetPasu)));
        f->addRow(u"Počet dílků:"_s, pevny("ePocetDilku", QString::number(tModelStromuPripravaJedince::PocetDilku)));
        eKmenMaxPrumer = pevny("eKmenMaxPrumer", {});
        eKmenMaxObvod = pevny("eKmenMaxObvod", {});
        f->addRow(u"Zobrazený průměr:"_s, eKmenMaxPrumer);
        f->addRow(u"Zobrazený obvod:"_s, eKmenMaxObvod);
    }
    {
        QFormLayout *f = formy[4];
        ePouzitMaterialKmene = new QCheckBox(u"&Pro zobrazení ve 3D použít zde zadaný materiál"_s, this);
        ePouzitMaterialKmene->setToolTip(u"Pokud volbu vypnete, bude ve 3D použita barva kůry podle databanky"_s);
        eOpravitMaterialKmene = new QCheckBox(u"V budoucnu je třeba &vzhled kmene ještě upravit"_s, this);
        eOpravitMaterialListu = new QCheckBox(u"V &budoucnu je třeba vzhled olistění ještě upravit"_s, this);
        // toggled also fires when NaplnOvladace sets the boxes. That needs no muting, because the
        // handler merely asks for a repaint.
        for (QCheckBox *c : {ePouzitMaterialKmene, eOpravitMaterialKmene, eOpravitMaterialListu})
            connect(c, &QCheckBox::toggled, this, [this] { Prekresli(); });
        // The frame is given a pointer to the window's own material, mKmen or mList. NaplnOvladace
        // writes there and has the frame redrawn, and CtiOvladace takes the materials from there,
        // so the two members must stay in place as long as the frames do.
        auto ramec = [this](const char *jmeno, const QString &tlacitko, tMaterial *m) {
            auto *r = new TfrMaterialUkazkaFrame(this);
            r->setObjectName(QString::fromLatin1(jmeno));
            r->btnMaterial->setText(tlacitko);
            r->Nastav(m);
            r->PoZmene = [this] { Prekresli(); };
            return r;
        };
        frKmen = ramec("frKmen", u"&Kmen..."_s, &mKmen);
        frListy = ramec("frListy", u"&Listy..."_s, &mList);
        // The trunk group: its frame above the repetition edit the parameter table put here.
        auto *kmen = new QLabel(u"Kmen"_s, this);
        QFont tucne = kmen->font();
        tucne.setBold(true);
        kmen->setFont(tucne);
        f->insertRow(0, kmen);
        f->insertRow(1, frKmen);
        f->addRow(ePouzitMaterialKmene);
        f->addRow(eOpravitMaterialKmene);
        auto *listy = new QLabel(QString::fromUtf8("Olistění"), this);
        listy->setFont(tucne);
        f->addRow(listy);
        f->addRow(frListy);
        f->addRow(eOpravitMaterialListu);
        auto *pozn = new QLabel(u"Pokud v programu nenajdete texturu, která patří vybranému taxonu, zvolte prosím co "
                                "nejpodobnější a zapněte, že je třeba v budoucnu položku upravit."_s,
                                this);
        pozn->setWordWrap(true);
        f->addRow(pozn);
    }
    {
        QFormLayout *f = formy[5];
        f->addRow(new QLabel(u"Tyto volby nejsou součástí modelu rostliny."_s, this));
        // The starting colour is set before the signal is connected. The preview is created
        // further down, and a change reported now would have Prekresli reach for a widget that
        // does not exist yet. The size boxes below keep the same order for the same reason.
        auto barva = [this](const char *jmeno, const QString &popisek, uint8_t index) {
            auto *b = new tBarva(this, popisek);
            b->setObjectName(QString::fromLatin1(jmeno));
            b->SetBarva(index);
            b->setMinimumSize(60, 40);
            connect(b, &tBarva::OnChange, this, [this] { Prekresli(); });
            return b;
        };
        eBarvaPozadi = barva("eBarvaPozadi", QString::fromUtf8("Pozadí"), 194);
        eBarvaUzlu = barva("eBarvaUzlu", u"Uzly"_s, 11);
        eBarvaMrizky = barva("eBarvaMrizky", QString::fromUtf8("Mřížka"), 245);
        eBarvaMrizky->SetSmiBezBarvy(true);
        auto *barvy = new QHBoxLayout;
        for (tBarva *b : {eBarvaPozadi, eBarvaUzlu, eBarvaMrizky}) barvy->addWidget(b);
        barvy->addStretch(1);
        f->addRow(barvy);
        auto velikost = [this](const char *jmeno, int vychozi) {
            auto *e = new QSpinBox(this);
            e->setObjectName(QString::fromLatin1(jmeno));
            e->setRange(1, 11);
            e->setValue(vychozi);
            connect(e, &QSpinBox::valueChanged, this, [this] { Prekresli(); });
            return e;
        };
        eVelikostAtraktoru0 = velikost("eVelikostAtraktoru0", 5);
        eVelikostUzlu0 = velikost("eVelikostUzlu0", 3);
        auto *skupina = new QLabel(u"Velikost zobrazení pomocných prvků [px]:"_s, this);
        f->addRow(skupina);
        f->addRow(u"Atraktory:"_s, eVelikostAtraktoru0);
        f->addRow(u"Uzly:"_s, eVelikostUzlu0);
        eZobrazitPotvrzeni = new QCheckBox(u"&Zobrazit potvrzení o uložení do databanky"_s, this);
        eZobrazitPotvrzeni->setChecked(true);
        f->addRow(eZobrazitPotvrzeni);
        // This field has no row in the parameter table. NaplnOvladace leaves it alone, so its
        // number survives loading another model and goes into the definition at the next reading;
        // a text that is no number makes the whole reading fail.
        eTest = new QLineEdit(u"0"_s, this);
        eTest->setObjectName(u"eTest"_s);
        f->addRow(u"Test:"_s, eTest);
        connect(eTest, &QLineEdit::textChanged, this, [this] {
            if (!fProgramove) tmObnov->start();
        });
    }
    levy->addWidget(Stranky, 1);

    // The memory slots and the actions.
    ePamet = new QTableWidget(2, 5, this);
    ePamet->setObjectName(u"ePamet"_s);
    ePamet->horizontalHeader()->hide();
    ePamet->verticalHeader()->hide();
    ePamet->horizontalHeader()->setDefaultSectionSize(26);
    ePamet->verticalHeader()->setDefaultSectionSize(26);
    ePamet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ePamet->setSelectionMode(QAbstractItemView::SingleSelection);
    // Five by two cells of 26 pixels and 4 pixels over: 134 by 56, enough for the ten slots
    // without scrolling.
    ePamet->setFixedSize(5 * 26 + 4, 2 * 26 + 4);
    // Slot i sits in row i / 5 and column i % 5: the cell labelled 8 is slot 7, in row 1 and
    // column 2. VybranySlot reverses this as 1 * 5 + 2.
    for (int i = 0; i < 10; ++i) {
        auto *it = new QTableWidgetItem(QString::number(i + 1));
        it->setTextAlignment(Qt::AlignCenter);
        ePamet->setItem(i / 5, i % 5, it);
    }
    connect(ePamet, &QTableWidget::currentCellChanged, this, [this] { ObnovAkce(); });
    // Makes an action whose work runs inside SpustSOsetrenim, so that an exception, such as the
    // one thrown for a field that is no number, does not escape into Qt's signal delivery. The
    // function is captured by value because the argument is gone when the action is triggered.
    auto akce = [this](const QString &jmeno, const QString &text, const QString &napoveda, auto fce) {
        auto *a = new QAction(text, this);
        a->setObjectName(jmeno);
        if (!napoveda.isEmpty()) a->setToolTip(napoveda);
        connect(a, &QAction::triggered, this, [fce] { VzorForm::SpustSOsetrenim(fce); });
        addAction(a);
        return a;
    };
    aUlozitDoPameti = akce(u"aUlozitDoPameti"_s, u"Uložit do paměti"_s, u"Uložit model do paměti"_s, [this] { UlozDoPameti(); });
    aNacistZPameti = akce(u"aNacistZPameti"_s, u"Načíst z paměti"_s, u"Načíst model z paměti"_s, [this] { NactiZPameti(); });
    aUlozitDoDatabanky = akce(u"aUlozitDoDatabanky"_s, u"Uložit do databanky"_s, u"Uložit aktuální model do databanky"_s,
                              [this] { UlozDoDatabanky(); });
    aNacistZDatabanky = akce(u"aNacistZDatabanky"_s, u"Načíst z databanky"_s, u"Načíst model z databanky"_s,
                             [this] { NactiZDatabanky(true); });
    aVynulovat = akce(u"aVynulovat"_s, u"Nový model"_s,
                      u"Založiz nový model se všemi parametry nastavenými na výchozí hodnoty"_s, [this] { NovyModel(); });
    aJinaRostlina = akce(u"aJinaRostlina"_s, u"Rostlina..."_s, u"Přejít na modelování jiné rostliny"_s, [this] { JinaRostlina(); });
    aJinyExemplar = akce(u"aJinyExemplar"_s, u"Jiný"_s,
                         u"Jiný exemplář (spočítat jiný exemplář založený na aktuálním modelu)"_s, [this] { Jiny(); });
    aZobrazitKorunu = akce(u"aZobrazitKorunu"_s, u"Zobrazit obrys koruny"_s, {}, [this] { Prekresli(); });
    aZobrazitOlisteni = akce(u"aZobrazitOlisteni"_s, u"Zobrazit olistění"_s, {}, [this] { Prekresli(); });
    aZobrazitUzly = akce(u"aZobrazitUzly"_s, u"Zobrazit uzly"_s, {}, [this] { Prekresli(); });
    aZobrazitAtraktory = akce(u"aZobrazitAtraktory"_s, u"Zobrazit atraktory"_s, {}, [this] { Prekresli(); });
    aZobrazitMrizku = akce(u"aZobrazitMrizku"_s, QString::fromUtf8("Zobrazit mřížku"), {}, [this] { Prekresli(); });
    aOtacetModel = akce(u"aOtacetModel"_s, u"Otáčet model v náhledu"_s, {}, [this] {
        if (aOtacetModel->isChecked()) tmOtocNahled->start();
        else tmOtocNahled->stop();
    });
    // Captured by value in both actions, as this local ends with the constructor. The factors 1.2
    // and 1 / 1.2 cancel each other out, except where the zoom has hit 0.1 or 10.
    auto zoom = [this](double k) {
        NahledZoom = std::clamp(NahledZoom * k, 0.1, 10.0);
        Prekresli();
    };
    aZvetsit = akce(u"aZvetsit"_s, QString::fromUtf8("Zvětšit zobrazení"), {}, [zoom] { zoom(1.2); });
    aZmensit = akce(u"aZmensit"_s, QString::fromUtf8("Zmenšit zobrazení"), {}, [zoom] { zoom(1 / 1.2); });
    for (QAction *a : {aZobrazitKorunu, aZobrazitOlisteni, aZobrazitUzly, aZobrazitAtraktory, aZobrazitMrizku, aOtacetModel})
        a->setCheckable(true);
    // setChecked does not emit triggered, the signal the actions listen to. So nothing asks for a
    // repaint before the preview exists, and the turning timer is not started here either: Ukaz
    // and UkazProRostlinu do that.
    aZobrazitOlisteni->setChecked(true);
    aOtacetModel->setChecked(true);
    auto *tlacitka = new QGridLayout;
    int i = 0;
    for (QAction *a : {aJinaRostlina, aJinyExemplar, aVynulovat, aUlozitDoDatabanky, aNacistZDatabanky, aUlozitDoPameti,
                       aNacistZPameti, aZobrazitKorunu, aZobrazitOlisteni, aZobrazitUzly, aZobrazitAtraktory, aZobrazitMrizku,
                       aOtacetModel, aZvetsit, aZmensit}) {
        auto *b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tlacitka->addWidget(b, i / 2, i % 2);
        ++i;
    }
    auto *pamet = new QHBoxLayout;
    pamet->addWidget(ePamet);
    pamet->addLayout(tlacitka, 1);
    levy->addLayout(pamet);

    // Right: the plant, the preview and what growing reported.
    auto *pravy = new QVBoxLayout;
    hlavni->addLayout(pravy, 1);
    eNazev = new QLabel(this);
    eNazev->setObjectName(u"eNazev"_s);
    eInfoRostliny = new QLabel(this);
    eInfoRostliny->setObjectName(u"eInfoRostliny"_s);
    eStavModelu = new QLabel(this);
    eStavModelu->setObjectName(u"eStavModelu"_s);
    pravy->addWidget(eNazev);
    pravy->addWidget(eInfoRostliny);
    pravy->addWidget(eStavModelu);
    pbNahled = new tNahledModeluStromu(this);
    pravy->addWidget(pbNahled, 1);
    pravy->addWidget(new QLabel(u"Levým tlačítkem můžete náhled posunout, pravým naklopit, kolečkem zvětšit/zmenšit."_s, this));
    auto *velikosti = new QFormLayout;
    eZobrazitStari = new QLineEdit(this);
    eZobrazitStari->setObjectName(u"eZobrazitStari"_s);
    eZobrazitStari->setReadOnly(true);
    tbZobrazitStari = new QSlider(Qt::Horizontal, this);
    tbZobrazitStari->setObjectName(u"tbZobrazitStari"_s);
    tbZobrazitStari->setRange(0, 100);
    tbZobrazitStari->setPageStep(5);
    // The age starts at the end of its range on purpose: PripravRostlinu keeps a slider that
    // stands at its end there when the plant changes the range, so a newly chosen plant is shown
    // grown up.
    tbZobrazitStari->setValue(100);
    eZobrazitVelikost = new QLineEdit(u"100"_s, this);
    eZobrazitVelikost->setObjectName(u"eZobrazitVelikost"_s);
    eZobrazitVelikost->setReadOnly(true);
    tbZobrazitVelikost = new QSlider(Qt::Horizontal, this);
    tbZobrazitVelikost->setObjectName(u"tbZobrazitVelikost"_s);
    tbZobrazitVelikost->setRange(0, 1000);
    tbZobrazitVelikost->setPageStep(50);
    tbZobrazitVelikost->setValue(1000);
    auto dvojice = [](QWidget *a, QWidget *b) {
        auto *h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b, 1);
        return h;
    };
    velikosti->addRow(u"Stáří [roky]:"_s, dvojice(eZobrazitStari, tbZobrazitStari));
    velikosti->addRow(u"Velikost [%]:"_s, dvojice(eZobrazitVelikost, tbZobrazitVelikost));
    pravy->addLayout(velikosti);
    connect(tbZobrazitStari, &QSlider::valueChanged, this, &TModelStromuForm::StariZmeneno);
    // The slider counts tenths of a percent: position 375 writes 37.5. VykresliNahled reads the
    // size from the field's text, so the text must be set before the repaint.
    connect(tbZobrazitVelikost, &QSlider::valueChanged, this, [this](int p) {
        eZobrazitVelikost->setText(TextCislaModelu(p / 10.0, 7));
        Prekresli();
    });
    eInfo = new QPlainTextEdit(this);
    eInfo->setObjectName(u"eInfo"_s);
    eInfo->setReadOnly(true);
    eInfo->setMaximumHeight(90);
    ePrubeh = new QProgressBar(this);
    ePrubeh->setObjectName(u"ePrubeh"_s);
    ePrubeh->setRange(0, 1000);
    ePrubeh->hide();
    pUkoncil = new QLabel(this);
    pUkoncil->setObjectName(u"pUkoncil"_s);
    pUkoncil->setToolTip(u"V kolika krocích byl výpočet dokončen?"_s);
    pUkoncil->setAutoFillBackground(true);
    eCasVykresleni = new QLabel(this);
    eCasVykresleni->setObjectName(u"eCasVykresleni"_s);
    eCasVykresleni->setToolTip(u"Vykreslení jednoho snímku [ms]"_s);
    auto *stav = new QHBoxLayout;
    stav->addWidget(pUkoncil);
    stav->addWidget(eCasVykresleni);
    stav->addWidget(ePrubeh, 1);
    pravy->addWidget(eInfo);
    pravy->addLayout(stav);

    tmObnov = new QTimer(this);
    tmObnov->setObjectName(u"tmObnov"_s);
    // Starting a running timer again restarts its wait, so a burst of typing or a slider being
    // dragged leads to one growing, 400 ms after the last change.
    tmObnov->setSingleShot(true);
    tmObnov->setInterval(400);
    connect(tmObnov, &QTimer::timeout, this, [this] {
        VzorForm::SpustSOsetrenim([this] { Jiny(false); });
        // Growing gives way to a key or a click, and an interrupted one is tried again 400 ms
        // later. The pointer is also empty when nothing has been grown yet, for instance because a
        // field held no number at the first try, and the timer then keeps trying until the fields
        // can be read.
        if (!AktModelPripravaJedince || AktModelPripravaJedince->ByloPreruseno) tmObnov->start();
    });
    tmOtocNahled = new QTimer(this);
    tmOtocNahled->setInterval(25);
    // A tick of 25 ms turns the tree by 0.4 degrees, so a full turn takes 900 ticks, about 22.5
    // seconds. The turning rests while there is no tree, while another window is active and while
    // the user is dragging the model.
    connect(tmOtocNahled, &QTimer::timeout, this, [this] {
        if (!AktModelJedinec.JeZadany() || !isActiveWindow() || pbNahled->Tahne()) return;
        NahledOtoceni += 0.4;
        if (NahledOtoceni > 360) NahledOtoceni -= 360;
        pbNahled->update();
    });

    Stranky->setCurrentIndex(2);
    NaplnOvladace(AktModelDefinice);
    // The starting point for telling changes: ZeptejSeNaUlozeni compares the definition's hash
    // with this one. It moves on with a load from the databank, a save and a change of plant, but
    // not with a new model or a load from memory, which count as edits.
    NactenyModelHash = AktModelDefinice.Hash();
    ObnovPamet();
    ObnovAkce();
}

// Done by hand because destroying the members alone would not make the context current before the
// texture names are freed.
TModelStromuForm::~TModelStromuForm() { UvolniNahledGl(); }

void TModelStromuForm::UvolniNahledGl() {
    if (!fNahledGl) return;
    // The texture names go with their context, which must be current to free them.
    fNahledGl->Aktivuj();
    fNahledTextury.reset();
    fNahledGl.reset();
}

// Opens the editor without a plant: saving to and loading from the databank stay disabled until
// one is picked. The timer started here grows the first tree once exec runs the event loop.
void TModelStromuForm::Ukaz(QWidget *parent) {
    TModelStromuForm f(parent);
    f.setWindowState(f.windowState() | Qt::WindowMaximized);
    f.tmObnov->start();
    f.tmOtocNahled->start();
    f.exec();
}

// Opens the editor tied to one plant. The regrowth timer is started here too, because Nastav
// starts it just when it has found and loaded a saved model.
void TModelStromuForm::UkazProRostlinu(QWidget *parent, const tDrevina &rostlina) {
    TModelStromuForm f(parent);
    f.Nastav(rostlina);
    f.setWindowState(f.windowState() | Qt::WindowMaximized);
    f.tmObnov->start();
    f.tmOtocNahled->start();
    f.exec();
}

// Fields are found by object name. The callers use the result unchecked, which holds as long as
// the name comes from the parameter table, whose rows got a field in the constructor.
QLineEdit *TModelStromuForm::Edit(const char *nazev) const { return findChild<QLineEdit *>(QString::fromLatin1(nazev)); }

// Null for a parameter without a scale, since the constructor made no slider for it; callers have
// to check.
QSlider *TModelStromuForm::TrackBar(const char *nazevEditu) const {
    return findChild<QSlider *>(u"tb"_s + QString::fromLatin1(nazevEditu + 1));
}

// Shows a definition in the controls. The flag keeps the handlers of fields and sliders from
// reacting, so filling the window starts no regrowth; a caller that wants one starts tmObnov
// itself. The previous flag is restored instead of cleared, so a call from code that has already
// set it does not lift the muting early.
void TModelStromuForm::NaplnOvladace(const tModelStromuDefinice &d) {
    const bool puvodne = fProgramove;
    fProgramove = true;
    for (const tParametrModeluEditoru &p : ModelStromuEditor::Parametry()) {
        const double v = ModelStromuEditor::DejParametr(d, QString::fromLatin1(p.Parametr)) * p.Nasobek;
        Edit(p.Edit)->setText(p.Cele ? QString::number(std::lround(v)) : TextCislaModelu(v, 7));
    }
    ePouzitMaterialKmene->setChecked(d.PouzitMaterialKmene);
    eOpravitMaterialKmene->setChecked(d.OpravitMaterialKmene);
    eOpravitMaterialListu->setChecked(d.OpravitMaterialListu);
    mKmen = d.MaterialKmene;
    mList = d.MaterialListu;
    frKmen->Prekresli();
    frListy->Prekresli();
    // The sliders follow in a second pass, from the texts just written, so each agrees with what
    // its field shows. A value beyond the slider's range leaves the slider at its end, while the
    // field keeps the number, because TrackBarZmenen does nothing while the flag is set.
    for (const tParametrModeluEditoru &p : ModelStromuEditor::Parametry()) {
        double v = 0;
        if (QSlider *tb = TrackBar(p.Edit); tb && CisloZEdituModelu(Edit(p.Edit)->text(), v))
            tb->setValue(ModelStromuEditor::PoziceZHodnoty(p, v));
    }
    fProgramove = puvodne;
    // EditZmenen, which refreshes these fields after typing, was muted above, so they are
    // refreshed here.
    ObnovKmen();
}

// For actions the user asked for: a bad field throws, after being brought to the front, and d is
// left as it was. NactiOvladaceTise is for timers and painting and returns false instead.
void TModelStromuForm::NactiOvladace(tModelStromuDefinice &d) { CtiOvladace(d, true); }

bool TModelStromuForm::NactiOvladaceTise(tModelStromuDefinice &d) { return CtiOvladace(d, false); }

bool TModelStromuForm::CtiOvladace(tModelStromuDefinice &d, bool hlasit) {
    // Everything is read into a copy first: a field that holds no number leaves the
    // definition as it was, never half read.
    tModelStromuDefinice nova = d;
    const auto cislo = [&](QLineEdit *e, bool cele, double &v) {
        if (hlasit) {
            try {
                v = cele ? double(UNI::NactiCeleCisloAUprav(e, false)) : UNI::NactiDesetinneCisloAUprav(e, false);
            } catch (const ExChybnaHodnota &) {
                // The field may stand on a page behind: bring it to the front to be mended.
                for (int i = 0; i < Stranky->count(); ++i)
                    if (Stranky->widget(i)->isAncestorOf(e)) Stranky->setCurrentIndex(i);
                e->setFocus(Qt::OtherFocusReason);
                e->selectAll();
                throw;
            }
            return true;
        }
        if (!CisloZEdituModelu(e->text(), v)) return false;
        // A whole-number field must hold a whole value: 3.5 trunks makes the quiet reading fail,
        // while an expression that comes to 4 is accepted.
        return !cele || v == std::trunc(v);
    };
    for (const tParametrModeluEditoru &p : ModelStromuEditor::Parametry()) {
        double v = 0;
        if (!cislo(Edit(p.Edit), p.Cele, v)) return false;
        // Undoes the factor applied by NaplnOvladace: a field showing 50 with the factor 100 is
        // stored as 0.5.
        v /= p.Nasobek;
        const QString nazev = QString::fromLatin1(p.Parametr);
        // Converting a double outside the int16_t range is undefined in C++, so the value is cut
        // first: 40000 becomes 32767.
        if (nazev == QLatin1String("TexturuKmeneOpakovatMax")) nova.SetTexturuKmeneOpakovatMax(int16_t(std::clamp(v, -32768.0, 32767.0)));
        else nova.NastavParametr(nazev, v);
    }
    double test = 0;
    if (!cislo(eTest, false, test)) return false;
    nova.PouzitMaterialKmene = ePouzitMaterialKmene->isChecked();
    nova.OpravitMaterialKmene = eOpravitMaterialKmene->isChecked();
    nova.OpravitMaterialListu = eOpravitMaterialListu->isChecked();
    nova.MaterialKmene = mKmen;
    nova.MaterialListu = mList;
    nova.Test = float(test);
    // The caller's definition changes here and nowhere earlier; the failures above return or throw
    // before this point.
    d = std::move(nova);
    return true;
}

// Follows a typed text: moves the slider, updates what depends on the value, then grows anew or
// repaints. A text that is no number yet leaves the slider where it is. The flag can simply be
// cleared after moving the slider, since the function goes on just when it was unset.
void TModelStromuForm::EditZmenen(const tParametrModeluEditoru &p) {
    if (fProgramove) return;
    double v = 0;
    if (QSlider *tb = TrackBar(p.Edit); tb && CisloZEdituModelu(Edit(p.Edit)->text(), v)) {
        fProgramove = true;
        tb->setValue(ModelStromuEditor::PoziceZHodnoty(p, v));
        fProgramove = false;
    }
    const QString nazev = QString::fromLatin1(p.Parametr);
    // Growth and texture repetition start no regrowth, so no timer tick would carry them into the
    // current definition; they are written at once. The repetition is held to 1 to 50 before the
    // conversion, so a typed 99 counts as 50 here.
    if (nazev == QLatin1String("OpravdovyRust") && CisloZEdituModelu(Edit(p.Edit)->text(), v)) AktModelDefinice.SetOpravdovyRust(float(v));
    if (nazev == QLatin1String("TexturuKmeneOpakovatMax") && CisloZEdituModelu(Edit(p.Edit)->text(), v))
        AktModelDefinice.SetTexturuKmeneOpakovatMax(int16_t(std::clamp(v, 1.0, 50.0)));
    if (nazev == QLatin1String("KmenyTloustka")) ObnovKmen();
    // A growth parameter waits for the timer; the others affect the drawing alone, and the next
    // frame reads them from the controls.
    if (p.Rust) tmObnov->start();
    else Prekresli();
}

// Follows a moved slider: with a divisor of 1000, position 250 writes 0.25 into the field. The
// field's own signal is muted meanwhile, so EditZmenen is called by hand afterwards to do the rest
// exactly as if the number had been typed.
void TModelStromuForm::TrackBarZmenen(const tParametrModeluEditoru &p, int pozice) {
    if (fProgramove) return;
    fProgramove = true;
    Edit(p.Edit)->setText(TextCislaModelu(ModelStromuEditor::HodnotaZPozice(p, pozice), p.CislicZTrackBaru));
    fProgramove = false;
    EditZmenen(p);
}

void TModelStromuForm::ObnovKmen() {
    eKmenMaxPrumer->clear();
    eKmenMaxObvod->clear();
    double t = 0;
    if (!Drevinap || !CisloZEdituModelu(Edit("eKmenyTloustka")->text(), t)) return;
    const double d = t * ZakladniPrumerKmene;
    eKmenMaxPrumer->setText(LokalEditoruModelu().toString(d, 'g', 3));
    eKmenMaxObvod->setText(LokalEditoruModelu().toString(M_PI * d, 'g', 3));
}

void TModelStromuForm::Prekresli() { pbNahled->update(); }

// Reads the controls, draws a new seed and grows the tree on the main thread. On return
// AktModelJedinec holds the individual to draw and AktModelPripravaJedince the data of its
// growing: counts, crown mesh and attractors. An interrupted growing still ends up here, flagged
// by ByloPreruseno, which the timer looks at.
void TModelStromuForm::Jiny(bool hlasit) {
    // The regrowth timer fires while the user is still typing: a field that is no number
    // yet keeps the individual shown; the action says which field is wrong.
    if (hlasit)
        NactiOvladace(AktModelDefinice);
    else if (!NactiOvladaceTise(AktModelDefinice))
        return;
    // A new seed for each growing, the timer's included: the same definition gives another
    // individual every time, so a changed parameter is seen together with a changed chance.
    Seminko = Grafika::Nahodne(1000000000);
    eInfo->clear();
    ePrubeh->setValue(0);
    ePrubeh->show();
    ProbihaVypocet = true;
    tPresypaciHodiny hodiny;
    // The databank keeps sizes in centimetres and growing gets metres: 1250 becomes 12.5. Without
    // a plant the tree grows in a crown of 1 by 1.
    const float vyska = Drevinap ? Drevinap->Cha.Vyska / 100.0f : 1, sirka = Drevinap ? Drevinap->Cha.Sirka / 100.0f : 1;
    // Ends the running state in a destructor, so that the flag is cleared and the progress bar
    // hidden even when growing throws.
    struct tKonec {
        TModelStromuForm *f;
        ~tKonec() {
            f->ProbihaVypocet = false;
            f->ePrubeh->hide();
        }
    } konec{this};
    // The old data is dropped before growing. If growing throws, the pointer stays empty, the
    // drawing leaves out the crown mesh and the attractors, and the regrowth timer tries again.
    AktModelPripravaJedince.reset();
    auto g = std::make_unique<tModelStromuPripravaJedince>();
    QElapsedTimer cas;
    cas.start();
    {
        // Input that arrives meanwhile is held back and delivered after growing; any key or
        // click stops it.
        Grafika::tProbihaKresleni vstup;
        auto zruseni = [this] {
            bool preruseno = false;
            return Grafika::InputPending(this, preruseno);
        };
        // The bar runs from 0 to 1000, so 37.5 percent sets it to 375.
        auto postup = [this](float procent) { ePrubeh->setValue(int(std::lround(procent * 10))); };
        g->PripravCelyModel(AktModelDefinice, AktModelJedinec, zruseni, postup, Seminko, vyska, sirka, TvarKoruny);
    }
    AktModelPripravaJedince = std::move(g);
    const tModelStromuPripravaJedince &p = *AktModelPripravaJedince;
    if (p.ByloPreruseno) eInfo->appendPlainText(u"Výpočet přerušen!"_s);
    pUkoncil->setText(QString::number(p.GenerovaniPoradi));
    QPalette pal = pUkoncil->palette();
    pal.setColor(QPalette::Window, p.Ukoncil ? QColor(0, 128, 0) : QColor(255, 0, 0));
    pUkoncil->setPalette(pal);
    const QLocale l;
    eInfo->appendPlainText(u"Původní počet uzlů: "_s + QString::number(p.PuvodniPocetUzlu));
    // The share of nodes left after optimisation: 500 of 2000 gives 25 percent. With no nodes at
    // all it is 0 instead of a division by zero.
    const double procent = p.PuvodniPocetUzlu > 0 ? 100.0 * p.OptimalizovanyPocetUzlu / p.PuvodniPocetUzlu : 0;
    eInfo->appendPlainText(u"Počet uzlů po optimalizaci: %1 (%2 %)"_s.arg(p.OptimalizovanyPocetUzlu).arg(l.toString(procent, 'f', 1)));
    eInfo->appendPlainText(u"Čas: %1 s"_s.arg(l.toString(cas.elapsed() / 1000.0, 'f', 3)));
    // No displayed size is negative, so this forces VykresliNahled to set the size and the
    // diameters on the new individual, even when the size slider has not moved.
    fMinulaVelikost = -1;
    Prekresli();
}

// Needs a chosen plant. The folder and the file name are joined as they are, so SlozkaUlozeni has
// to end with a separator.
QString TModelStromuForm::CestaUlozeni() const {
    const QString slozka = SlozkaUlozeni.isEmpty() ? ModelyStromu::SlozkaUzivatelskychModelu() : SlozkaUlozeni;
    return slozka + tModelStromuDefinice::NazevSouboruSModelem(*Drevinap);
}

// The order matters, as NactiZDatabanky takes the first folder that holds the file. The folder
// models are saved to comes before the usual ones, so a model just saved is found ahead of another
// copy; SlozkyDefinic, when set, replaces the whole list.
QStringList TModelStromuForm::Slozky() const {
    if (!SlozkyDefinic.isEmpty()) return SlozkyDefinic;
    QStringList l = ModelyStromu::SlozkyDefinic();
    if (!SlozkaUlozeni.isEmpty()) l.prepend(SlozkaUlozeni);
    return l;
}

namespace {
// Whether the file holds a model that a newer version of the program wrote: this version could
// not open it, and writing over it would lose what that version stored.
bool ModelVNovejsiVerzi(const QString &cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The tag "MO1", 0x1A and six zero bytes, then the version as an Int32.
    constexpr int n = tModelStromuDefinice::kDelkaHlavicky;
    const QByteArray h = f.read(n + 4);
    // A file that is too short or begins with another tag is not counted as newer, so saving
    // replaces it without asking. The length check also covers the four version bytes read below.
    if (h.size() < n + 4 || !h.startsWith(QByteArrayView("MO1\x1A", 4))) return false;
    return qFromLittleEndian<qint32>(h.constData() + n) > tModelStromuDefinice::kVerze;
}
} // namespace

// Returns true once the model is written, false without a plant or when the user declines to
// replace a newer one. A field that is no number throws, so callers outside an action wrap the
// call in SpustSOsetrenim.
bool TModelStromuForm::UlozDoDatabanky() {
    if (!Drevinap) return false;
    // A field that is no number stops the saving here, with its message and the focus on it.
    NactiOvladace(AktModelDefinice);
    const QString cesta = CestaUlozeni();
    if (ModelVNovejsiVerzi(cesta) &&
        UNI::DotazAnoNeStorno(u"Model této rostliny v databance je v novější verzi, než dokáže Vámi používaná verze "
                              u"programu otevřít. Uložením jej nahradíte a údaje novější verze se ztratí.\r\r"
                              u"Chcete model přesto uložit?"_s) != 1)
        return false;
    tPresypaciHodiny hodiny;
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    AktModelDefinice.UlozDoSouboru(cesta);
    // Taken after the write: if writing throws, the old hash stays and the model still counts as
    // changed.
    NactenyModelHash = AktModelDefinice.Hash();
    // The 3D views show the saved tree from now on, not the one loaded at their start.
    ModelyStromu::DefiniceCache().ObnovPoUlozeni(Drevinap->Zadal, Drevinap->Cislo);
    if (eZobrazitPotvrzeni->isChecked())
        UNI::ZobrazUpozorneni(u"Model rostliny \"%1\" úspěšně uložen."_s.arg(DrevinyDat::DejLatinskyNazev(*Drevinap)));
    return true;
}

// With ptatSe, as the action calls it, the user confirms first and is told when no model exists.
// PripravRostlinu calls it without, and a plant that has no model yet just gets the red status
// line. Returns true when a model was loaded.
bool TModelStromuForm::NactiZDatabanky(bool ptatSe) {
    if (!Drevinap) return false;
    if (ptatSe && UNI::DotazAnoNeStorno(u"Opravdu chcete načíst model stromu z databanky a nahradit jím aktuální model?"_s) != 1)
        return false;
    const QString nazev = tModelStromuDefinice::NazevSouboruSModelem(*Drevinap);
    QString cesta;
    for (const QString &s : Slozky())
        if (QFileInfo::exists(s + nazev)) {
            cesta = s + nazev;
            break;
        }
    QPalette pal = eStavModelu->palette();
    if (cesta.isEmpty()) {
        eStavModelu->setText(u"Model nenalezen."_s);
        pal.setColor(QPalette::WindowText, Qt::red);
        eStavModelu->setPalette(pal);
        if (ptatSe) UNI::ZobrazUpozorneni(u"Nepodařilo se načíst model z databanky (pravděpodobně dosud neexistuje)."_s);
        return false;
    }
    // A bad file shows its own warning; the definition being edited stays as it was.
    tModelStromuDefinice nova;
    nova.NactiZeSouboru(cesta);
    AktModelDefinice = nova;
    eStavModelu->setText(u"Model úspěšně načten."_s);
    pal.setColor(QPalette::WindowText, QColor(0, 128, 0));
    eStavModelu->setPalette(pal);
    NactenyModelHash = AktModelDefinice.Hash();
    NaplnOvladace(AktModelDefinice);
    // NaplnOvladace muted the handlers, so the loaded definition has to be grown by an explicit
    // start.
    tmObnov->start();
    return true;
}

// Puts the default definition into the controls. The stored hash is left alone, so with a plant
// chosen the reset counts as an edit, and closing offers to save it.
void TModelStromuForm::NovyModel() {
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete nastavit všechny parametry na výchozí hodnoty?"_s) != 1) return;
    AktModelDefinice.Vynuluj();
    NaplnOvladace(AktModelDefinice);
    tmObnov->start();
}

// Numbers the slots by rows, 0 to 9; -1 when no cell is current, which the callers treat as
// nothing to do.
int TModelStromuForm::VybranySlot() const {
    const int r = ePamet->currentRow(), c = ePamet->currentColumn();
    return r < 0 || c < 0 ? -1 : r * 5 + c;
}

void TModelStromuForm::UlozDoPameti() {
    const int slot = VybranySlot();
    if (slot < 0) return;
    // The controls are read into a copy, and the slot is replaced last. A bad field throws before
    // that, leaving both the slot's old model and the current definition as they were.
    auto d = std::make_unique<tModelStromuDefinice>(AktModelDefinice);
    NactiOvladace(*d);
    ModelStromuEditor::Pamet()[size_t(slot)] = std::move(d);
    ObnovPamet();
    ObnovAkce();
}

void TModelStromuForm::NactiZPameti() {
    const int slot = VybranySlot();
    if (slot < 0 || !ModelStromuEditor::Pamet()[size_t(slot)]) return;
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete načíst model stromu z paměti a nahradit jím aktuální model?"_s) != 1) return;
    // Copied, so the slot keeps its model and can be loaded again after further edits.
    AktModelDefinice = *ModelStromuEditor::Pamet()[size_t(slot)];
    NaplnOvladace(AktModelDefinice);
    tmObnov->start();
}

// Marks full slots with a green ground and bold numbers. The constructor calls it too, because the
// slots may hold models from an editor opened earlier in the run.
void TModelStromuForm::ObnovPamet() {
    for (int i = 0; i < 10; ++i) {
        QTableWidgetItem *it = ePamet->item(i / 5, i % 5);
        const bool plny = bool(ModelStromuEditor::Pamet()[size_t(i)]);
        it->setBackground(plny ? QBrush(QColor(0xD0, 0xFF, 0xD0)) : QBrush());
        QFont f = it->font();
        f.setBold(plny);
        it->setFont(f);
    }
}

// Derives what is enabled from the selected slot, its contents and the chosen plant. Nothing
// watches those last two, so code that fills a slot or sets the plant has to call this afterwards.
void TModelStromuForm::ObnovAkce() {
    const int slot = VybranySlot();
    aNacistZPameti->setEnabled(slot >= 0 && ModelStromuEditor::Pamet()[size_t(slot)]);
    aUlozitDoPameti->setEnabled(slot >= 0);
    const bool rostlina = Drevinap.has_value();
    tbZobrazitStari->setEnabled(rostlina);
    aUlozitDoDatabanky->setEnabled(rostlina);
    aNacistZDatabanky->setEnabled(rostlina);
    aZobrazitMrizku->setEnabled(rostlina);
    aJinaRostlina->setEnabled(!NesmiZmenitRostlinu);
}

// Ties the window to the plant given: from here on the user cannot switch to another one.
void TModelStromuForm::Nastav(const tDrevina &aDrevinap) {
    Drevinap = aDrevinap;
    NesmiZmenitRostlinu = true;
    PripravRostlinu();
}

// Takes over the plant in Drevinap, which must be set: crown outline, age of full size, base trunk
// diameter and labels, then its saved model if there is one. It does not grow by itself when no
// model is found, so the callers see to that.
void TModelStromuForm::PripravRostlinu() {
    const tDrevina &d = *Drevinap;
    TvarKoruny = d.Cha.Koruna;
    MaxVelikostVRoce = int16_t(DrevinyDat::DejVekPlneVelikosti(&d));
    ZakladniPrumerKmene = DrevinyDat::OdhadniPrumerKmene(d.Cha.Vyska, d.Cha.Sirka);
    eNazev->setText(DrevinyDat::DejLatinskyNazev(d));
    const QLocale l;
    eInfoRostliny->setText(u"Výška %1 m, šířka %2 m, průměr kmene %3 m ve stáří %4."_s.arg(l.toString(d.Cha.Vyska / 100.0, 'f', 2),
                                                                                         l.toString(d.Cha.Sirka / 100.0, 'f', 2),
                                                                                         l.toString(ZakladniPrumerKmene, 'f', 3),
                                                                                         UNI::PocetRokuText(MaxVelikostVRoce)));
    // Must be read before the range changes. With the slider at 100 of 100 and a new maximum of
    // 150, it would otherwise stay at 100 and show a tree not yet grown; a slider the user has
    // moved elsewhere keeps its age, cut to the new maximum.
    const bool naKonci = tbZobrazitStari->value() == tbZobrazitStari->maximum();
    tbZobrazitStari->setMaximum(std::max<int>(1, MaxVelikostVRoce));
    if (naKonci) tbZobrazitStari->setValue(tbZobrazitStari->maximum());
    // Called directly because the slider may have kept its value and sent no signal, while the
    // same age means another size for another plant.
    StariZmeneno(tbZobrazitStari->value());
    // If the databank has no model for the plant, the current definition stays as the starting
    // point and this hash is what later edits are compared with. A successful load below replaces
    // it.
    NactenyModelHash = AktModelDefinice.Hash();
    try {
        NactiZDatabanky(false);
    } catch (const ExHortana &e) {
        // A damaged model, or one of a newer version: the user is told, and the editor keeps
        // the definition it had.
        UNI::ZobrazUpozorneni(e.Zprava());
    }
    // The base diameter has changed even when no model was loaded, and then NaplnOvladace did not
    // refresh the trunk fields.
    ObnovKmen();
    ObnovAkce();
}

// The plant's size at this age moves the size slider, and that slider's own signal writes the size
// field and repaints. Without a plant just the number of years is shown.
void TModelStromuForm::StariZmeneno(int vek) {
    eZobrazitStari->setText(QString::number(vek));
    if (Drevinap) tbZobrazitVelikost->setValue(DrevinyDat::DejVelikostVeVeku(*Drevinap, vek, true, nullptr));
}

void TModelStromuForm::JinaRostlina() {
    if (NesmiZmenitRostlinu) return;
    IProhlizecDrevin *prohlizec = SluzbyProjektu::ProhlizecDrevin();
    const tDreviny *db = DrevinyGlobalne::Databanka();
    if (!prohlizec || !db) return;
    const int i = prohlizec->VyberRostlinu(nullptr, -1, false, true);
    const tDrevina *d = i >= 0 ? db->RStrom_P(i) : nullptr;
    if (!d) return;
    // Copied before the question below, which may save a file and show dialogs; the pointer leads
    // into the databank's own storage. Drevinap must still be the old plant at that time, because
    // the save goes to its file.
    const tDrevina vybrana = *d;
    if (!ZeptejSeNaUlozeni()) return;
    Drevinap = vybrana;
    PripravRostlinu();
    Jiny();
}

// Answers whether the window may close or change its plant. Without a plant there is nowhere to
// save, so it agrees at once.
bool TModelStromuForm::ZeptejSeNaUlozeni() {
    if (!Drevinap) return true;
    // Whether the model changed cannot be told while a field is no number: the message
    // names it and the window stays.
    bool precteno = false;
    VzorForm::SpustSOsetrenim([&] {
        NactiOvladace(AktModelDefinice);
        precteno = true;
    });
    if (!precteno) return false;
    if (AktModelDefinice.Hash() == NactenyModelHash) return true;
    // Yes goes on if the save really succeeded, no gives up the changes, and anything else, such
    // as cancelling, keeps the window as it is.
    switch (UNI::DotazAnoNeStorno(u"Model rostliny byl změněn. Chcete jej uložit do databanky k rostlině %1?"_s.arg(
        DrevinyDat::DejLatinskyNazev(*Drevinap)))) {
    case 1: {
        bool ulozeno = false;
        VzorForm::SpustSOsetrenim([&] { ulozeno = UlozDoDatabanky(); });
        return ulozeno;
    }
    case 0: return true;
    default: return false;
    }
}

// With a plant chosen, OK saves even an unchanged model, and the window stays open when the save
// fails or is declined. The timers are stopped before closing so that no growing starts in a
// window on its way out.
void TModelStromuForm::OKClick() {
    if (Drevinap) {
        bool ulozeno = false;
        VzorForm::SpustSOsetrenim([&] { ulozeno = UlozDoDatabanky(); });
        if (!ulozeno) return;
    }
    tmObnov->stop();
    tmOtocNahled->stop();
    TVzorBezPaneluOkForm::OKClick();
}

void TModelStromuForm::reject() {
    if (!ZeptejSeNaUlozeni()) return;
    tmObnov->stop();
    tmOtocNahled->stop();
    TVzorBezPaneluOkForm::reject();
}

void TModelStromuForm::closeEvent(QCloseEvent *e) { TVzorBezPaneluOkForm::closeEvent(e); }

// Draws one frame off the screen and returns it as an image of the given size, at least 1 by 1.
// Without a grown tree or a usable OpenGL context the result is the plain background. The order is
// view, size of the tree, metre grid, trunk and branches, leaves, then the unlit helper points and
// lines.
QImage TModelStromuForm::VykresliNahled(QSize velikost) {
    const QColor pozadi = BarvaZTColor(Barva::Paleta[eBarvaPozadi->GetBarva()]);
    QImage obraz(velikost.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    obraz.fill(pozadi);
    if (!AktModelJedinec.JeZadany()) return obraz;
    // One surface, context and texture set for all the frames of the turning model: made anew
    // only when the preview's size changes.
    if (!fNahledGl || fNahledGl->GlRect.size() != obraz.size()) {
        UvolniNahledGl();
        fNahledGl = std::make_unique<tObjektOpengl>(obraz.width(), obraz.height(), true, true, false);
        if (!fNahledGl->Pripraveno()) {
            fNahledGl.reset();
            return obraz;
        }
        fNahledTextury = std::make_unique<tMglTexturyCache>(GL_TEXTURE_2D);
        fNahledTextury->GenTextures();
    } else {
        fNahledGl->Aktivuj();
        if (!fNahledGl->Aktivni()) return obraz;
    }
    tObjektOpengl &gl = *fNahledGl;
    // Declared before the texture and attribute guards, so it is destroyed after them: they
    // restore their state while the context is still current, and it is released last.
    struct tVratKontext {
        tObjektOpengl &gl;
        ~tVratKontext() { gl.Uvolni(); }
    } vrat{gl};
    // The preview's context has texture names of its own; the frame leaves its state as found.
    tVlastniMglTexturyCache textury(*fNahledTextury);
    tUschovaStavuTextur stavTextur;
    // The context is kept between frames, so whatever is switched on below must be undone for the
    // next one. The matrices are not part of these attributes, which is why they are loaded afresh
    // in each frame.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    struct tVratAtributy {
        ~tVratAtributy() { glPopAttrib(); }
    } atributy;
    D3::TexturyPotlaceny = false;
    QElapsedTimer cas;
    cas.start();
    // A copy for this frame: leaf and material edits show at once without touching the current
    // definition. If a field holds no number, the copy stays equal to the current definition and
    // the frame is drawn from that.
    tModelStromuDefinice d = AktModelDefinice;
    NactiOvladaceTise(d);
    const int w = obraz.width(), h = obraz.height();
    glViewport(0, 0, w, h);
    glClearColor(pozadi.redF(), pozadi.greenF(), pozadi.blueF(), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The view is 1.4 units high, with the ground a quarter of the way up, and 1.4 * w / h wide,
    // which keeps pixels square: at 800 by 400, 2.8 / 800 and 1.4 / 400 are both 0.0035.
    const double a = 0.7 * w / h;
    glOrtho(-a, a, -0.35, 1.05, -100, 100);
    // Converts the dragged pixels to view units, with the sign of y turned because widget rows run
    // downwards. Placed in the projection, the shift follows the screen and not the turned model.
    glTranslated(pbNahled->fPosunX * 1.4 / (h + 1), -pbNahled->fPosunY * 1.4 / (h + 1), 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(NahledNaklon, 1, 0, 0);
    glRotated(NahledOtoceni, 0, 1, 0);
    glScaled(NahledZoom, NahledZoom, NahledZoom);
    // The display size: below the real growth the tree is drawn larger and scaled down.
    double s = 100;
    CisloZEdituModelu(eZobrazitVelikost->text(), s);
    // With a real growth limit r of 60 and a size s of 20, the tree is built at m = (20 + 60) / 2
    // = 40 and scaled by f = 20 / 40 = 0.5. At 60 or more it is built at its own size and f is 1.
    // The check of m avoids dividing by zero.
    const double r = d.OpravdovyRust();
    const float m = float(s < r ? (s + r) / 2 : s);
    const double f = s < r && m > 0 ? s / m : 1;
    // Comparing the size alone is enough: the thickness and the branching coefficient also used
    // here are growth parameters, so changing them grows a new tree, and Jiny then resets
    // fMinulaVelikost.
    if (m != fMinulaVelikost) {
        if (Drevinap) {
            const float prumer = DrevinyDat::OdhadniPrumerKmene(int(std::lround(Drevinap->Cha.Vyska * m / 100)),
                                                               int(std::lround(Drevinap->Cha.Sirka * m / 100)));
            AktModelJedinec.NastavVelikost(m, d.SpojovaniVetviKoeficient(), prumer * d.KmenyTloustka());
        } else {
            // Without a plant the tips end at a fixed thin diameter.
            const float delitel = AktModelJedinec.AktualniDelitelVelikosti;
            // The zero divisor is meant for this one call. The stored one is put back at once,
            // because the leaf settings below read it.
            AktModelJedinec.AktualniDelitelVelikosti = 0;
            AktModelJedinec.NastavVelikost(m, d.SpojovaniVetviKoeficient(), 0);
            AktModelJedinec.AktualniDelitelVelikosti = delitel;
        }
        fMinulaVelikost = m;
    }
    if (aZobrazitMrizku->isChecked() && Drevinap) {
        // In the adult tree's units, so a grown tree stands in its metres.
        const float delitel = AktModelJedinec.AktualniDelitelVelikosti;
        ModelStromuKresleni::GlVykresliMetrovouMrizku(Drevinap->Cha.Vyska / 100.0, Drevinap->Cha.Sirka / 100.0,
                                                      delitel > 1e-6f ? delitel : 1);
    }
    // Comes after the metre grid, so the grid keeps its scale and the reduction applies to the
    // tree and the helper drawings that follow.
    glScaled(f, f, f);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat smer[4] = {0.7f, 0.7f, 0.7f, 0}, difuzni[4] = {0.6f, 0.6f, 0.6f, 1}, okolni[4] = {0.4f, 0.4f, 0.4f, 1};
    // OpenGL transforms a light's direction by the matrix in force at this call. The model is
    // already turned, so the light turns with the tree and its lit side stays the same.
    glLightfv(GL_LIGHT0, GL_POSITION, smer);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
    // Lights the back faces as well; culling is off, so the undersides of leaves are seen.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glEnable(GL_COLOR_MATERIAL);
    // The scaling above also scales the normals; without normalising them the brightness would
    // change with the zoom.
    glEnable(GL_NORMALIZE);
    tGeneralizedCylinders3D trubky(true);
    // The trunk in the edited material, unless a plant is chosen whose bark colour is to be used.
    const bool material = d.PouzitMaterialKmene || !Drevinap;
    TColor kura = d.MaterialKmene.NahradniBarva();
    // Reached just when a plant is chosen, so Drevinap can be read. The bark colour has red in
    // bits 16 to 23, while TColor wants it lowest, hence the repacking channel by channel.
    if (!material) {
        const TAlphaColor c = DrevinyDat::BarvaKury(*Drevinap);
        kura = Barva::RGB(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
    }
    ModelStromuKresleni::PripravKmen(nullptr, material ? &d.MaterialKmene : nullptr, kura,
                                     ZakladniPrumerKmene * d.KmenyTloustka(), d.TexturuKmeneOpakovatMax(), trubky);
    tModelStromuVykreslovani v;
    v.Cylindry = &trubky;
    v.MaxVelikost = m;
    // The turning preview draws the same tree frame after frame: its branches' tubes and its
    // leaves are built once and kept with the individual, keyed by everything they are built
    // from (size, diameters, section, texture mapping, leaf settings), and dropped when the tree
    // grows anew; a turning frame only draws the kept arrays.
    v.Pamatovat = true;
    ModelStromuKresleni::GlVykresli(AktModelJedinec, v);
    // Switched off after each textured pass, so that the bark does not carry over into what is
    // drawn next.
    D3::ZapniTextury(false);
    if (aZobrazitOlisteni->isChecked()) {
        d.NastavVykreslovaniListu(v, AktModelJedinec.AktualniDelitelVelikosti);
        ModelStromuKresleni::PripravListy(nullptr, d.MaterialListu, d.MaterialListu.NahradniBarva());
        ModelStromuKresleni::GlVykresliOlisteniStabilne(AktModelJedinec, v);
        D3::ZapniTextury(false);
    }
    // The points and lines below show their plain colours, independent of the light's direction.
    glDisable(GL_LIGHTING);
    if (aZobrazitUzly->isChecked()) {
        const int velikostUzlu = eVelikostUzlu0->value();
        glPointSize(GLfloat(velikostUzlu));
        // Larger points are smoothed into discs.
        if (velikostUzlu >= 2) glEnable(GL_POINT_SMOOTH);
        else glDisable(GL_POINT_SMOOTH);
        const QColor uzly = BarvaZTColor(Barva::Paleta[eBarvaUzlu->GetBarva()]);
        glColor3ub(GLubyte(uzly.red()), GLubyte(uzly.green()), GLubyte(uzly.blue()));
        // Point size and smoothing are set before this line because OpenGL refuses such changes
        // between glBegin and glEnd. The called function may therefore issue vertices, but no
        // state changes of that kind.
        glBegin(GL_POINTS);
        ModelStromuKresleni::GlVykresliUzlyFast(AktModelJedinec);
        glEnd();
    }
    if (aZobrazitKorunu->isChecked()) {
        glColor3ub(80, 200, 80);
        glBegin(GL_LINES);
        // Three lines along the axes through the foot of the tree, from -10 to 10, which is far
        // more than the 1.4 units in view.
        for (int osa = 0; osa < 3; ++osa) {
            GLfloat p[3] = {0, 0, 0};
            p[osa] = -10;
            glVertex3fv(p);
            p[osa] = 10;
            glVertex3fv(p);
        }
        glEnd();
        if (AktModelPripravaJedince) ModelStromuKresleni::GlVykresliMrizku(*AktModelPripravaJedince, eBarvaMrizky->GetBarva());
    }
    if (aZobrazitAtraktory->isChecked() && AktModelPripravaJedince) {
        const int velikostAtraktoru = eVelikostAtraktoru0->value();
        glPointSize(GLfloat(velikostAtraktoru));
        if (velikostAtraktoru >= 2) glEnable(GL_POINT_SMOOTH);
        else glDisable(GL_POINT_SMOOTH);
        ModelStromuKresleni::GlVykresliAtraktory(*AktModelPripravaJedince);
    }
    // The read waits for the drawing to finish.
    QImage rgba;
    // The time shown includes this read-back, but not the making of the context, as the clock was
    // started after that.
    gl.StahniVysledekRgba(rgba, false);
    eCasVykresleni->setText(QString::asprintf("%15.3f", cas.nsecsElapsed() / 1e6).trimmed());
    // Turned upright and converted in place: no further copies of the frame.
    rgba.mirror();
    return std::move(rgba).convertToFormat(QImage::Format_RGB32);
}
