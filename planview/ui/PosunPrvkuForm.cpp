/*
 * Four dialogs gather the numbers for moving, rotating and resizing elements. They change no
 * element themselves: OK stores the results in the dialog's members and ends it with mrOk. The
 * move and rotation dialogs get the selection through Nastav, which has to come before showing,
 * since showEvent decides from it whether the button proposing values from the selection's box can
 * be used. In the two resize dialogs an edit of one field rewrites another, and the flag
 * Programove stops that from echoing back. Each OKClick works on local values and writes the
 * members last, so an input it rejects leaves the earlier results as they were.
 */
#include "planview/ui/PosunPrvkuForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Obalky.h"
#include "core/UNIZpravy.h"
#include "core/VzorceVyraz.h"
#include "core/ui/PoleDelky.h"
#include "core/ui/TrackBar.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "project/Prvky.h"

namespace {
// The parent owns the edit, so the pointer the dialog keeps is never deleted by hand. The name
// passes through QLatin1String and has to stay within Latin-1.
QLineEdit *Edit(QWidget *rodic, const char *jmeno, const QString &text) {
    auto *e = new QLineEdit(text, rodic);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}

QCheckBox *Zaskrtavatko(QWidget *rodic, const char *jmeno, const QString &text) {
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(QLatin1String(jmeno));
    return c;
}

QLabel *Poznamka(QWidget *rodic, const QString &text) {
    auto *l = new QLabel(text, rodic);
    l->setWordWrap(true);
    return l;
}

// The percentage track bar, which tells where its thumb stands at a given value, so that the
// scale's labels can stand under the thumb's places.
class tPosuvnikSPopisky : public tTrackBar {
public:
    using tTrackBar::tTrackBar;
    // Asks the style where it would draw the handle for the given value, using a copy of the
    // slider's state, so the slider does not move and sends no signal. The result is in the
    // slider's own coordinates; Rozmisti converts it to those of the label row.
    int StredPalce(int hodnota) const {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.sliderPosition = opt.sliderValue = hodnota;
        return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this).center().x();
    }
};

// The labels of the track bar's scale, each centred under the thumb's place at its value (kept
// inside the row at the ends); spread evenly they stood beside the values they name.
class tPopiskyPosuvniku : public QWidget {
public:
    // The labels are children of the row but belong to no layout; Rozmisti places them by hand,
    // reading the value stored beside each one.
    tPopiskyPosuvniku(tPosuvnikSPopisky *posuvnik, const std::vector<int> &hodnoty, QWidget *rodic)
        : QWidget(rodic), fPosuvnik(posuvnik) {
        for (int h : hodnoty) {
            auto *l = new QLabel(QStringLiteral("%1 %").arg(h), this);
            l->setObjectName(QStringLiteral("lPopisek%1").arg(h));
            fPopisky.push_back({l, h});
        }
        // The slider can be moved or resized while this row keeps its size, and then resizeEvent
        // here would not run. Watching the slider keeps the labels under the thumb's places in
        // that case too.
        posuvnik->installEventFilter(this);
    }
    // Without a layout QWidget would report no valid size and the row could end up with no height.
    // The hint is therefore the sum of the label widths with 12 pixels of spacing for each, and
    // the height of the tallest label.
    QSize sizeHint() const override {
        int w = 0, h = 0;
        for (const auto &[l, v] : fPopisky) {
            w += l->sizeHint().width() + 12;
            h = std::max(h, l->sizeHint().height());
        }
        return {w, h};
    }
    // The same size serves as the minimum, so the surrounding layout does not squeeze the labels
    // into each other.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Only observes: the event goes on to the base class and the slider still handles it. Its new
    // geometry is already set when the event arrives, so Rozmisti can read it at once.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (o == fPosuvnik && (e->type() == QEvent::Resize || e->type() == QEvent::Move)) Rozmisti();
        return QWidget::eventFilter(o, e);
    }
    void resizeEvent(QResizeEvent *e) override {
        QWidget::resizeEvent(e);
        Rozmisti();
    }

private:
    void Rozmisti() {
        // The positions of the slider and of this row can be subtracted only when both are
        // measured from the same parent.
        if (!parentWidget() || fPosuvnik->parentWidget() != parentWidget()) return;
        for (const auto &[l, v] : fPopisky) {
            // From slider coordinates to the parent's, then to the row's: a thumb centre at 70 in
            // a slider at x = 10 is 80 in the parent, and 70 again in a row that also starts at
            // 10.
            const int stred = fPosuvnik->x() + fPosuvnik->StredPalce(v) - x();
            const int w = l->sizeHint().width();
            // In a row 300 wide, a label 40 wide centred at 295 would start at 275 and is pulled
            // back to 260; centred at 8 it would start at -12 and is put at 0. The inner max keeps
            // the upper bound from falling below the lower one in a very narrow row, which
            // std::clamp does not allow.
            l->setGeometry(std::clamp(stred - w / 2, 0, std::max(0, width() - w)), 0, w, height());
        }
    }
    tPosuvnikSPopisky *fPosuvnik;
    std::vector<std::pair<QLabel *, int>> fPopisky;
};

// A missing selection and an empty one count the same: there is nothing to take a box from.
bool JeVyber(const tPrvky *v) { return v && v->Count() > 0; }

// Callers test JeVyber first, so the box is built from at least one element and its middle has a
// meaning.
tObalka ObalkaVyberu(const tPrvky &v) {
    tObalka o;
    v.DejObalkuVsech(o);
    return o;
}

// A position or offset proposed from the selection's box: kept to the micrometre, shown to the
// millimetre as every length of the program; while the text stays as shown, OK takes the
// value itself.
void ZobrazPolohu(QLineEdit *e, double v) { UNI::ZobrazDelku(e, PosunPrvkuForm::ZaokrouhliNaMikro(v), false); }

} // namespace

namespace PosunPrvkuForm {
// The default rounding mode rounds halves to even.
// Adding zero turns a negative zero into a plain one, so the edit never shows "-0".
double ZaokrouhliNaMikro(double v) { return std::nearbyint(v * 1e6) / 1e6 + 0.0; }
} // namespace PosunPrvkuForm

// --- move ---------------------------------------------------------------------------------

TPosunPrvkuForm::TPosunPrvkuForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    EnterNaDalsiPole();
    setWindowTitle(QStringLiteral("Posun prvků"));
    auto *g = new QGroupBox(QStringLiteral("Posun prvků:"), pHlavni);
    auto *m = new QFormLayout(g);
    ePosunX = Edit(g, "ePosunX", QStringLiteral("0"));
    m->addRow(QStringLiteral("Posun X (vodorovně):"), ePosunX);
    m->addRow(QString(), Poznamka(g, QStringLiteral("Kladné hodnoty posunou prvky doprava, záporné doleva.")));
    ePosunY = Edit(g, "ePosunY", QStringLiteral("0"));
    m->addRow(QStringLiteral("Posun Y (svisle):"), ePosunY);
    m->addRow(QString(), Poznamka(g, QStringLiteral("Kladné hodnoty posunou prvky nahoru, záporné dolů.")));
    aPosunAutomaticky = new QPushButton(QStringLiteral("Posun k &počátku"), g);
    aPosunAutomaticky->setObjectName("aPosunAutomaticky");
    // A push button in a QDialog is auto-default unless told otherwise, so Enter could press it
    // and overwrite the offsets already typed.
    aPosunAutomaticky->setAutoDefault(false);
    aPosunAutomaticky->setToolTip(QStringLiteral("Určí posun tak, aby prvky byly umístěny poblíž počátku souřadnic"));
    connect(aPosunAutomaticky, &QPushButton::clicked, this, [this] { PosunAutomaticky(); });
    m->addRow(QString(), aPosunAutomaticky);
    fHlavniLayout->addWidget(g);

    // What is taken along moves in the elements' own step: Zpět gives it back with them.
    auto *d = new QGroupBox(QStringLiteral("Zároveň s prvky posunout i další objekty:"), pHlavni);
    auto *dm = new QVBoxLayout(d);
    ePosunoutDxf = Zaskrtavatko(d, "ePosunoutDxf", QStringLiteral("Posunout připojené podklady z CADu (.&DXF)"));
    ePosunoutTeren = Zaskrtavatko(d, "ePosunoutTeren", QStringLiteral("Posunout všechny &terénní modelace"));
    dm->addWidget(ePosunoutDxf);
    dm->addWidget(ePosunoutTeren);
    fHlavniLayout->addWidget(d);
}

// Only the pointer is kept. The selection is read through it when the dialog is shown and again at
// each press of the button, so it has to outlive the dialog's use.
void TPosunPrvkuForm::Nastav(const tPrvky *aVyber) { fVyber = aVyber; }

void TPosunPrvkuForm::showEvent(QShowEvent *e) {
    aPosunAutomaticky->setEnabled(JeVyber(fVyber));
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
}

// The offset is the negated middle of the selection's box: a box from 10 to 30 in X gives -20, and
// after that move it would reach from -10 to 10. The values are only written into the edits, where
// the user can still change them.
void TPosunPrvkuForm::PosunAutomaticky() {
    if (!JeVyber(fVyber)) return;
    const tObalka o = ObalkaVyberu(*fVyber);
    ZobrazPolohu(ePosunX, -(o.x1 + o.x2) / 2);
    ZobrazPolohu(ePosunY, -(o.y1 + o.y2) / 2);
}

void TPosunPrvkuForm::OKClick() {
    // Moving the focus to OK makes the edit being typed in lose it, so whatever it does on leaving
    // is finished before the values are read.
    btnOk->setFocus();
    // Both numbers are read before either member is written; if the second read throws, PosunX
    // does not end up paired with an old PosunY.
    const double x = UNI::NactiDesetinneCisloAUprav(ePosunX, true);
    const double y = UNI::NactiDesetinneCisloAUprav(ePosunY, true);
    PosunX = x;
    PosunY = y;
    PosunoutDxf = ePosunoutDxf->isChecked();
    PosunoutTeren = ePosunoutTeren->isChecked();
    done(ModalniVysledek::mrOk);
}

// --- rotate -------------------------------------------------------------------------------

TOtoceniPrvkuForm::TOtoceniPrvkuForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    EnterNaDalsiPole();
    setWindowTitle(QStringLiteral("Otočení prvků"));
    auto *g = new QGroupBox(QStringLiteral("Otočení vybraných prvků o zadaný úhel:"), pHlavni);
    auto *m = new QFormLayout(g);
    eUhel = Edit(g, "eUhel", QStringLiteral("0"));
    m->addRow(QStringLiteral("Úhel otočení [°]:"), eUhel);
    m->addRow(QString(), Poznamka(g, QStringLiteral("Kladné hodnoty otočí prvky doleva (proti směru hodinových ručiček), "
                                                    "záporné hodnoty otočí prvky doprava (po směru hodinových ručiček).")));
    fHlavniLayout->addWidget(g);

    auto *s = new QGroupBox(QStringLiteral("Střed otáčení:"), pHlavni);
    auto *sm = new QFormLayout(s);
    eStredX = Edit(s, "eStredX", QStringLiteral("0"));
    eStredY = Edit(s, "eStredY", QStringLiteral("0"));
    sm->addRow(QStringLiteral("Střed otáčení - souřadnice X:"), eStredX);
    sm->addRow(QStringLiteral("Střed otáčení - souřadnice Y:"), eStredY);
    aStredDlePrvku = new QPushButton(QStringLiteral("Střed otáčení podle &prvků"), s);
    aStredDlePrvku->setObjectName("aStredDlePrvku");
    aStredDlePrvku->setAutoDefault(false);
    aStredDlePrvku->setToolTip(QStringLiteral("Určí střed otáčení podle označených prvků"));
    connect(aStredDlePrvku, &QPushButton::clicked, this, [this] { StredDlePrvku(); });
    sm->addRow(QString(), aStredDlePrvku);
    fHlavniLayout->addWidget(s);

    auto *d = new QGroupBox(QStringLiteral("Zároveň s prvky otočit:"), pHlavni);
    auto *dm = new QVBoxLayout(d);
    eOtocitTeren = Zaskrtavatko(d, "eOtocitTeren", QStringLiteral("Otočit všechny &terénní modelace"));
    dm->addWidget(eOtocitTeren);
    fHlavniLayout->addWidget(d);
}

void TOtoceniPrvkuForm::Nastav(const tPrvky *aVyber) { fVyber = aVyber; }

void TOtoceniPrvkuForm::showEvent(QShowEvent *e) {
    // With no selection the button stays disabled and the centre keeps what the edits hold, at
    // first 0, 0. With one, each showing computes the centre anew and replaces a centre typed
    // earlier.
    aStredDlePrvku->setEnabled(JeVyber(fVyber));
    // The centre starts at the middle of the selection.
    if (aStredDlePrvku->isEnabled()) StredDlePrvku();
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
}

// Takes the middle of the selection's box, not an average of the elements: X from 2 to 8 and Y
// from 0 to 4 give the centre 5, 2.
void TOtoceniPrvkuForm::StredDlePrvku() {
    if (!JeVyber(fVyber)) return;
    const tObalka o = ObalkaVyberu(*fVyber);
    ZobrazPolohu(eStredX, (o.x1 + o.x2) / 2);
    ZobrazPolohu(eStredY, (o.y1 + o.y2) / 2);
}

void TOtoceniPrvkuForm::OKClick() {
    btnOk->setFocus();
    const double sx = UNI::NactiDesetinneCisloAUprav(eStredX, true);
    const double sy = UNI::NactiDesetinneCisloAUprav(eStredY, true);
    // The angle stays in degrees and is not reduced to one turn here, so code using UhelStupnu has
    // to accept values such as 450 or -90.
    const double u = UNI::NactiDesetinneCisloAUprav(eUhel, true);
    StredX = sx;
    StredY = sy;
    UhelStupnu = u;
    OtocitTeren = eOtocitTeren->isChecked();
    done(ModalniVysledek::mrOk);
}

// --- resize by a factor --------------------------------------------------------------------

TZmenaVelikostiPrvkuForm::TZmenaVelikostiPrvkuForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    EnterNaDalsiPole();
    setWindowTitle(QStringLiteral("Změna velikosti prvků"));
    setSizeGripEnabled(true);
    auto *g = new QGroupBox(QStringLiteral("Změna velikosti prvků:"), pHlavni);
    auto *m = new QFormLayout(g);
    eVelikostPuvodni = Edit(g, "eVelikostPuvodni", QStringLiteral("100"));
    eVelikostNova = Edit(g, "eVelikostNova", QStringLiteral("100"));
    eKoeficient = Edit(g, "eKoeficient", QString());
    eKoeficient->setToolTip(
        QStringLiteral("Koeficient se vypočítá z původní a nové velikosti, ale můžete ho zadat i ručne"));
    m->addRow(QStringLiteral("Původní velikost:"), eVelikostPuvodni);
    m->addRow(QStringLiteral("Nová velikost:"), eVelikostNova);
    m->addRow(QStringLiteral("Koeficient:"), eKoeficient);
    fHlavniLayout->addWidget(g);

    auto *d = new QGroupBox(QStringLiteral("Zároveň s prvky změnit velikost i dalších objektů:"), pHlavni);
    auto *dm = new QVBoxLayout(d);
    eZmenaVelikostiDxf =
        Zaskrtavatko(d, "eZmenaVelikostiDxf", QStringLiteral("Změnit velikost připojených podkladů z CADu (.&DXF)"));
    eZmenaVelikostiTeren =
        Zaskrtavatko(d, "eZmenaVelikostiTeren", QStringLiteral("Změnit velikost všech &terénních modelací"));
    dm->addWidget(eZmenaVelikostiDxf);
    dm->addWidget(eZmenaVelikostiTeren);
    fHlavniLayout->addWidget(d);

    // Connected only after the edits have their first texts, so building the dialog triggers no
    // calculation. Either size recomputes the factor, while the factor recomputes only the new
    // size; the old size is never rewritten by these handlers.
    connect(eVelikostPuvodni, &QLineEdit::textChanged, this, [this] { SpocitejKoeficient(); });
    connect(eVelikostNova, &QLineEdit::textChanged, this, [this] { SpocitejKoeficient(); });
    connect(eKoeficient, &QLineEdit::textChanged, this, [this] { SpocitejNovouVelikost(); });
}

void TZmenaVelikostiPrvkuForm::showEvent(QShowEvent *e) {
    // The factor edit is created empty; this fills it from the two sizes, 100 and 100 giving 1.
    SpocitejKoeficient();
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
}

// New size divided by the old: 80 and 100 give 1.25. Programove is raised while the text is set,
// otherwise the change of the factor would call SpocitejNovouVelikost and rewrite the size the
// user is just typing.
void TZmenaVelikostiPrvkuForm::SpocitejKoeficient() {
    if (Programove) return;
    Programove = true;
    const double puvodni = UNI::VyrazNaDouble(eVelikostPuvodni->text());
    const double nova = UNI::VyrazNaDouble(eVelikostNova->text());
    // Dividing before the test is harmless with floating-point numbers: a zero old size yields
    // infinity or NaN, which the next line turns into an empty factor.
    const double k = nova / puvodni;
    eKoeficient->setText(puvodni != 0 && std::isfinite(k) ? UNI::KratkyTvarCisla(k) : QString());
    Programove = false;
}

// The reverse direction: an old size of 200 and a factor of 1.5 give a new size of 300. An empty
// factor, or one that cannot be evaluated, clears the new size instead of leaving a value that no
// longer belongs to it.
void TZmenaVelikostiPrvkuForm::SpocitejNovouVelikost() {
    if (Programove) return;
    Programove = true;
    const double puvodni = UNI::VyrazNaDouble(eVelikostPuvodni->text());
    const QString t = UNI::OrizniText(eKoeficient->text());
    bool ok = !t.isEmpty();
    double k = 0;
    if (ok) {
        try {
            // This evaluator reports a bad expression by an exception, so a half-typed factor can
            // be told from a real zero.
            k = Vzorce::VyhodnotVyraz(t);
        } catch (const ExHortana &) {
            ok = false;
        }
    }
    const double nova = puvodni * k;
    eVelikostNova->setText(ok && std::isfinite(nova) ? UNI::KratkyTvarCisla(nova) : QString());
    Programove = false;
}

void TZmenaVelikostiPrvkuForm::OKClick() {
    btnOk->setFocus();
    // Reading gets the edits themselves and may tidy their texts. With the flag raised such a
    // change does not recompute the other fields in the middle of OK.
    Programove = true;
    // The destructor lowers the flag on every way out, including the exceptions thrown below. Left
    // raised, it would stop the sizes and the factor from following each other in the dialog that
    // stays open.
    struct tKonec {
        bool &p;
        ~tKonec() { p = false; }
    } konec{Programove};
    // The result comes from the two sizes and the factor edit is not read; a factor typed by hand
    // takes effect through the new size it has filled in.
    const double puvodni = UNI::NactiDesetinneCisloAUprav(eVelikostPuvodni, true);
    const double nova = UNI::NactiDesetinneCisloAUprav(eVelikostNova, true);
    // A zero old size gives no factor: the user must correct it, the dialog stays open.
    if (puvodni == 0) {
        Prom::ZkusNastavitFokus(eVelikostPuvodni);
        throw ExChybnaHodnota(QStringLiteral("Dělení nulou: původní velikost nesmí být 0."));
    }
    // A factor of zero or below would shrink the elements to nothing or turn their sizes
    // negative (widths, radii, lengths); the command would then do nothing after OK.
    if (!(nova / puvodni > 0) || !std::isfinite(nova / puvodni)) {
        // NaN ends here as well, because the comparison is negated. An old size of 100 with a new
        // one of -50 gives -0.5 and is refused.
        Prom::ZkusNastavitFokus(eVelikostNova);
        throw ExChybnaHodnota(QStringLiteral("Koeficient změny velikosti musí být větší než 0."));
    }
    Koeficient = nova / puvodni;
    ZmenaVelikostiDxf = eZmenaVelikostiDxf->isChecked();
    ZmenaVelikostiTeren = eZmenaVelikostiTeren->isChecked();
    done(ModalniVysledek::mrOk);
}

// --- resize by a percentage ----------------------------------------------------------------

TZmenaVelikostiForm::TZmenaVelikostiForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    EnterNaDalsiPole();
    setWindowTitle(QStringLiteral("Změna velikosti vybraných prvků"));
    fHlavniLayout->addWidget(new QLabel(QStringLiteral("Zvětšení či zmenšení velikosti prvků [%]:"), pHlavni));
    auto *radek = new QHBoxLayout;
    auto *posuvnik = new QWidget(pHlavni);
    auto *pm = new QVBoxLayout(posuvnik);
    pm->setContentsMargins(0, 0, 0, 0);
    auto *posuvnikSPopisky = new tPosuvnikSPopisky(posuvnik);
    eHodnotaPosuvnik = posuvnikSPopisky;
    eHodnotaPosuvnik->setObjectName("eHodnotaPosuvnik");
    // The range bounds the slider alone. The number edit beside it takes finer and larger values,
    // and OKClick has its own limits for them.
    eHodnotaPosuvnik->setRange(25, 400);
    eHodnotaPosuvnik->setPageStep(25);
    eHodnotaPosuvnik->setTickInterval(25);
    eHodnotaPosuvnik->setTickPosition(QSlider::TicksBelow);
    eHodnotaPosuvnik->setValue(100);
    eHodnotaPosuvnik->setMinimumWidth(300);
    pm->addWidget(eHodnotaPosuvnik);
    // On a range from 25 to 400, 100 lies (100 - 25) / 375 = 20 % along the thumb's travel, while
    // the second of five evenly spread labels would stand at 25 %. The row shares its parent with
    // the slider, as Rozmisti requires.
    pm->addWidget(new tPopiskyPosuvniku(posuvnikSPopisky, {25, 100, 200, 300, 400}, posuvnik));
    radek->addWidget(posuvnik, 1);
    eHodnotaCislo = new QLineEdit(pHlavni);
    eHodnotaCislo->setObjectName("eHodnotaCislo");
    eHodnotaCislo->setMaximumWidth(80);
    radek->addWidget(eHodnotaCislo);
    fHlavniLayout->addLayout(radek);

    connect(eHodnotaPosuvnik, &QSlider::valueChanged, this, [this](int v) {
        if (Programove) return;
        Programove = true;
        eHodnotaCislo->setText(QString::number(v));
        Programove = false;
    });
    // The flag matters most in this direction: typing 133.4 sets the slider to 133, and without
    // the flag the slider's handler would replace the typed text with 133.
    connect(eHodnotaCislo, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (Programove) return;
        Programove = true;
        // The slider holds whole numbers and limits them to its range, so 12.6 is rounded to 13
        // and shown at 25, while the edit keeps 12.6.
        eHodnotaPosuvnik->setValue(int(std::lround(UNI::VyrazNaDouble(t))));
        Programove = false;
    });
}

void TZmenaVelikostiForm::showEvent(QShowEvent *e) {
    // ZmenaProcent is both the starting value and the result. The flag lets the edit show it with
    // its decimals while the slider gets the rounded number.
    Programove = true;
    eHodnotaCislo->setText(UNI::KratkyTvarCisla(ZmenaProcent));
    eHodnotaPosuvnik->setValue(int(std::lround(ZmenaProcent)));
    Programove = false;
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
    // The number is selected so that typing replaces it straight away.
    eHodnotaCislo->setFocus();
    eHodnotaCislo->selectAll();
}

void TZmenaVelikostiForm::OKClick() {
    btnOk->setFocus();
    // Only the number edit counts; the slider may be showing a rounded or limited value.
    const double v = Vzorce::VyhodnotVyraz(eHodnotaCislo->text());
    // Both limits are excluded: 0 and 1000000 are refused, 999999 passes. The negated form refuses
    // NaN too.
    if (!(v > 0 && v < 1000000)) {
        UNI::ZobrazUpozorneni(UNI::FormatCisla(QStringLiteral("Zadanou hodnotu zvětšení/zmenšení (%.2f %%) nelze použít."),
                                               {v}));
        Prom::ZkusNastavitFokus(eHodnotaCislo);
        // The dialog stays open with the focus in the edit, and ZmenaProcent keeps its former
        // value.
        return;
    }
    ZmenaProcent = v;
    done(ModalniVysledek::mrOk);
}
