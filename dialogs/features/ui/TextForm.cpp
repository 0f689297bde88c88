/*
 * Draws a rotation dial and runs the dialog that edits free texts, singly or several at once.
 * Nastav reduces the selected texts to one displayed value per property and leaves a control
 * empty, unselected or grey where the texts differ; OKClick reads those states back as "keep what
 * the element has". The angle lives in two controls, the field eUhel and the dial, and the field
 * is what OK reads. A drag on the dial emits Otoceno, whose handler rewrites the field and turns
 * the dial, while typing in the field turns the dial directly. The pen takes its own route through
 * CaraPracovni, filled by Nastav, handed to the pen dialog and copied into the texts on OK.
 * Programove marks changes made by code, so that loading is not mistaken for a user's choice.
 */
#include "dialogs/features/ui/TextForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/Chyby.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VzorForm.h"
#include "dialogs/annotations/ui/NastaveniCary.h"
#include "dialogs/annotations/ui/frZakonceniCaryVyber.h"
#include "dialogs/features/ui/AnotaceForm.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "elements/landscape/VolnyText.h"
#include "project/Prvky.h"

namespace {

// Degrees in one radian, about 57.2958. Multiplying turns radians into degrees, dividing goes the
// other way: 90 / kStupnu is about 1.5708.
constexpr double kStupnu = 180 / M_PI;

QCheckBox *Zaskrtavatko(QWidget *rodic, const char *jmeno, const QString &text, const QString &napoveda = {}) {
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    if (!napoveda.isEmpty()) c->setToolTip(napoveda);
    return c;
}
QLineEdit *Edit(QWidget *rodic, const char *jmeno) {
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}
// The listed values are suggestions: the box is editable, so other numbers can be typed, and
// NoInsert keeps Enter from adding them to the list. What was typed is checked in CeleCislo on OK.
QComboBox *CiselnySeznam(QWidget *rodic, const char *jmeno, const QStringList &polozky) {
    auto *c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(polozky);
    return c;
}
// A grey box stands for texts that differ, so pole keeps its own value; a checked or unchecked box
// overwrites it.
void Zapis(const QCheckBox *c, bool &pole) {
    if (c->checkState() != Qt::PartiallyChecked) pole = c->isChecked();
}
// An integer typed into a combobox; a text that is not one stops the OK.
int CeleCislo(const QComboBox *c) {
    // " 120 " gives 120, while "80.5" and an empty text throw. Callers for which empty means
    // "leave unchanged" must test for it before calling.
    bool ok = false;
    const int v = c->currentText().trimmed().toInt(&ok);
    if (!ok) throw ExHortana(QStringLiteral("'%1' není platná celočíselná hodnota").arg(c->currentText()));
    return v;
}
QString Pevne(double v, int mist) { return QLocale().toString(v, 'f', mist); }

// A number shown with a fixed count of decimals (times meritko, degrees for radians). The field
// remembers the stored number: a box dragged by its handles or a text turned by the rotate
// command has any number, and OK on the field left as shown must keep it, not the rounded text.
void ZobrazPevne(QLineEdit *e, double prvni, double druhe, int mist, double meritko = 1) {
    // Equal prvni and druhe mean a value shared by the whole selection; otherwise the field is
    // left empty. An angle stored as 0.5236 rad with meritko kStupnu and two decimals shows as
    // 30.00, in the decimal style of the current locale.
    UNI::ZobrazPresneCislo(e, prvni, prvni == druhe ? Pevne(prvni * meritko, mist) : QString());
}
double CtiPevne(QLineEdit *e, double meritko = 1) {
    // A kept number comes back in stored units, so it must bypass the division. A newly typed one
    // is in display units: 90 with meritko kStupnu returns about 1.5708.
    if (double ulozene = 0; UNI::PonechaneCislo(e, ulozene)) return ulozene;
    return UNI::NactiDesetinneCislo(e) / meritko;
}

// The dial's dots: 24, every 15 degrees, counted anticlockwise from the right.
QPointF Tecka(const QPointF &stred, double polomer, int i) {
    // Screen y grows downwards, so the sine is subtracted to make angles run anticlockwise. With i
    // = 6 the angle is 90 degrees and the dot lies straight above the centre. Painting and hit
    // testing share this function, so the dots seen are the dots that snap.
    const double a = i * 15 / kStupnu;
    return {stred.x() + polomer * std::cos(a), stred.y() - polomer * std::sin(a)};
}

} // namespace

// --- rotation dial --------------------------------------------------------------------------

TRotaceText::TRotaceText(QWidget *parent) : QWidget(parent) {
    setObjectName("Rotace");
    // The geometry elsewhere is derived from this size: 113 / 2 in integers puts the centre at 56,
    // and four fifths of that give a ring radius of 44.8 pixels.
    setFixedSize(113, 113);
    setCursor(Qt::CrossCursor);
}

// Brings a finite angle into 0 to under 360: -90 has floor(-0.25) = -1 and becomes 270, 725
// becomes 5. It emits no signal, so the form can call it from the Otoceno handler without starting
// a loop.
void TRotaceText::NastavUhel(double stupne) {
    if (!std::isfinite(stupne)) stupne = 0;
    stupne -= 360 * std::floor(stupne / 360);
    // A tiny negative angle such as -1e-20 plus 360 rounds to exactly 360, which would break the
    // range.
    if (stupne >= 360) stupne = 0;
    fUhel = stupne;
    update();
}

void TRotaceText::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QPointF stred(width() / 2, height() / 2);
    const double polomer = std::min(width() / 2, height() / 2) * 4.0 / 5;
    for (int i = 0; i < 24; ++i) {
        // At a width of 113 the dots at multiples of 45 degrees get radius 2 and the others radius
        // 1.
        const double r = std::round(i % 3 == 0 ? width() / 50.0 : width() / 100.0);
        // The exact comparison works because a snapped drag yields i * 15 itself and a typed whole
        // number is represented exactly. An angle of 45.01 therefore highlights no dot.
        const bool aktivni = i * 15 == fUhel;
        p.setPen(aktivni ? Qt::red : Qt::black);
        p.setBrush(aktivni ? QBrush(Qt::red) : QBrush(Qt::black));
        p.drawEllipse(Tecka(stred, polomer, i), r, r);
    }
    const double a = fUhel / kStupnu;
    p.setPen(QColor(128, 128, 128));
    // The line reaches 1.2 * 44.8 = 53.76 pixels, past the ring but still inside the 56 available.
    p.drawLine(stred, QPointF(stred.x() + 1.2 * polomer * std::cos(a), stred.y() - 1.2 * polomer * std::sin(a)));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(int(std::lround(width() / 6.5)));
    p.setFont(f);
    p.setPen(Qt::blue);
    // The origin must move to the centre before the rotation, otherwise the word would swing
    // around the widget's corner. QPainter turns clockwise for positive angles, hence the minus
    // sign.
    p.translate(stred);
    p.rotate(-fUhel);
    p.drawText(QPointF(0, 0), QStringLiteral("Text"));
}

// Turns a pixel into an angle in two stages: a point close to a dot takes the dot's angle, any
// other point takes the direction from the centre. The centre and radius must match those in
// paintEvent.
double TRotaceText::UhelZBodu(const QPoint &bod) const {
    const QPointF stred(width() / 2, height() / 2);
    const double polomer = std::min(width() / 2, height() / 2) * 4.0 / 5;
    for (int i = 0; i < 24; ++i) {
        const QPointF t = Tecka(stred, polomer, i);
        const double dx = bod.x() - t.x(), dy = bod.y() - t.y();
        // 25 is the square of the 5 pixel snap distance. Neighbouring dots are about 11.7 pixels
        // apart, more than twice that distance, so at most one dot can match and the search order
        // does not matter.
        if (dx * dx + dy * dy <= 25) return i * 15;
    }
    const double dx = bod.x() - stred.x(), dy = stred.y() - bod.y();
    // Straight up or down has no slope and would divide by zero. The centre itself, where dy is 0
    // as well, counts as 90.
    if (dx == 0) return dy >= 0 ? 90 : 270;
    double u = std::atan(dy / dx) * kStupnu;
    // atan covers just the right half plane, so the left half is shifted by 180: dx = -10, dy = 10
    // gives -45, then 135. Below the centre on the right, dx = 10, dy = -10 gives -45, and the
    // next step makes it 315.
    if (dx < 0) u += 180;
    if (u < 0) u += 360;
    return u;
}

void TRotaceText::mousePressEvent(QMouseEvent *e) {
    tahne = true;
    // Passing the press on as a move makes a plain click set the angle too, without a drag.
    mouseMoveEvent(e);
}

void TRotaceText::mouseMoveEvent(QMouseEvent *e) {
    if (!tahne) return;
    const double u = UhelZBodu(e->position().toPoint());
    // The dial does not change fUhel itself. It reports the angle and turns when the receiver
    // calls NastavUhel, which keeps the dial and the text field in step.
    emit Otoceno(u);
}

void TRotaceText::mouseReleaseEvent(QMouseEvent *) { tahne = false; }

// --- text dialog ----------------------------------------------------------------------------

TTextForm::TTextForm(QWidget *parent) : TVecForm(parent) {
    auto *hlavni = ZalozObsah<QVBoxLayout>(QStringLiteral("Text"), 172);
    auto *horni = new QHBoxLayout;
    hlavni->addLayout(horni);
    auto *f = new QFormLayout;
    horni->addLayout(f);

    ePismo = new QComboBox(Obsah);
    ePismo->setObjectName("ePismo");
    AnotaceForm::VyplnPisma(ePismo);
    f->addRow(QStringLiteral("&Písmo:"), ePismo);
    Ukazka = new QLabel(QStringLiteral("abcABCýřůÝŘŮ123+?!"), Obsah);
    Ukazka->setObjectName("Ukazka");
    Ukazka->setToolTip(QStringLiteral("Ukázka písma, kontrola diakritiky"));
    Ukazka->setAutoFillBackground(true);
    Ukazka->setStyleSheet(QStringLiteral("background: white; color: black;"));
    f->addRow(Ukazka);
    eVelikost = Edit(Obsah, "eVelikost");
    f->addRow(QStringLiteral("&Velikost písma:"), eVelikost);
    eRadkovani = CiselnySeznam(Obsah, "eRadkovani",
                               {QStringLiteral("80"), QStringLiteral("100"), QStringLiteral("120"),
                                QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("250"),
                                QStringLiteral("300")});
    f->addRow(QStringLiteral("&Řádkování (%):"), eRadkovani);
    eMaxSirka = Edit(Obsah, "eMaxSirka");
    f->addRow(QStringLiteral("&Šířka:"), eMaxSirka);
    eMaxVyska = Edit(Obsah, "eMaxVyska");
    f->addRow(QStringLiteral("V&ýška:"), eMaxVyska);
    eZalomit = Zaskrtavatko(Obsah, "eZalomit", QStringLiteral("&Zalomit dlouhý text"),
                            QStringLiteral("Pokud volbu zapnete, budou dlouhé řádky automaticky rozděleny na více "
                                           "řádků."));
    eOriznout = Zaskrtavatko(Obsah, "eOriznout", QStringLiteral("Oříznout podle okra&je"),
                             QStringLiteral("Pokud volbu zapnete, nebude text, který se nevejde do zadaného prostoru, "
                                            "zobrazen."));
    f->addRow(eZalomit);
    f->addRow(eOriznout);

    auto *stred = new QVBoxLayout;
    horni->addLayout(stred);
    eUhel = Edit(Obsah, "eUhel");
    auto *uhel = new QFormLayout;
    uhel->addRow(QStringLiteral("Ú&hel:"), eUhel);
    stred->addLayout(uhel);
    Rotace = new TRotaceText(Obsah);
    stred->addWidget(Rotace);
    // Builds a titled group of radio buttons and stores its button group in the member passed as
    // g. A button's id is its position in the list, and Nastav and OKClick depend on these ids, so
    // reordering the captions changes which value is stored.
    const auto skupina = [&](const QString &titulek, const QStringList &polozky, QButtonGroup *&g, const char *jmeno) {
        auto *box = new QGroupBox(titulek, Obsah);
        box->setObjectName(QString::fromLatin1(jmeno));
        auto *l = new QVBoxLayout(box);
        g = new QButtonGroup(box);
        for (int i = 0; i < polozky.size(); ++i) {
            auto *r = new QRadioButton(polozky[i], box);
            l->addWidget(r);
            g->addButton(r, i);
        }
        return box;
    };
    stred->addWidget(skupina(QStringLiteral("Zarovnání vodorovně:"),
                             {QStringLiteral("do&leva"), QStringLiteral("n&a střed"), QStringLiteral("dop&rava"),
                              QStringLiteral("do &bloku")},
                             eZarovnaniX, "eZarovnaniX"));
    stred->addWidget(skupina(QStringLiteral("Zarovnání svisle:"),
                             {QStringLiteral("nahor&u"), QStringLiteral("na stře&d"), QStringLiteral("dol&ů")}, eZarovnaniY,
                             "eZarovnaniY"));

    auto *vpravo = new QVBoxLayout;
    horni->addLayout(vpravo);
    auto *styl = new QGroupBox(QStringLiteral("&Styl:"), Obsah);
    auto *sl = new QVBoxLayout(styl);
    eTucne = Zaskrtavatko(styl, "eTucne", QStringLiteral("&Tučné"));
    eKurziva = Zaskrtavatko(styl, "eKurziva", QStringLiteral("&Kurzíva"));
    ePodtrzene = Zaskrtavatko(styl, "ePodtrzene", QStringLiteral("Podtr&žené"));
    eSkrtnute = Zaskrtavatko(styl, "eSkrtnute", QStringLiteral("Př&eškrtnuté"));
    eVsechnaVelka = Zaskrtavatko(styl, "eVsechnaVelka", QStringLiteral("Všech&na velká"));
    for (QCheckBox *c : {eTucne, eKurziva, ePodtrzene, eSkrtnute, eVsechnaVelka}) sl->addWidget(c);
    vpravo->addWidget(styl);
    auto *vf = new QFormLayout;
    vpravo->addLayout(vf);
    eRamecek = Zaskrtavatko(Obsah, "eRamecek", QStringLiteral("R&ámeček"));
    eRamecekTesneKolemTextu = Zaskrtavatko(
        Obsah, "eRamecekTesneKolemTextu", QStringLiteral("Rámeček přizpůsob&it textu"),
        QStringLiteral("Zapnuto - rámeček obklopuje text; vypnuto - rámeček se nakreslí podle zadaných rohových bodů"));
    vf->addRow(eRamecek);
    vf->addRow(eRamecekTesneKolemTextu);
    eOdsazeniRameckuProcent = CiselnySeznam(
        Obsah, "eOdsazeniRameckuProcent",
        {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
         QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("75"),
         QStringLiteral("100")});
    eOdsazeniRameckuProcent->setMaxVisibleItems(20);
    eOdsazeniRameckuProcent->setToolTip(QStringLiteral("Mezera mezi textem a rámečkem (v procentech velikosti písma)"));
    vf->addRow(QStringLiteral("&Mezera (%):"), eOdsazeniRameckuProcent);
    eVynaseci = Zaskrtavatko(Obsah, "eVynaseci", QStringLiteral("V&ynášecí čára"));
    vf->addRow(eVynaseci);
    frZnackaNaKonciCary = new TfrZakonceniCary(Obsah);
    frZnackaNaKonciCary->setObjectName("frZnackaNaKonciCary");
    vf->addRow(QStringLiteral("Značka na konci čáry:"), frZnackaNaKonciCary);
    eVelikostZnacky = Edit(Obsah, "eVelikostZnacky");
    vf->addRow(QStringLiteral("Velikost značky:"), eVelikostZnacky);
    ePozadiBarva = new tBarva(Obsah, QStringLiteral("Barva pozad&í"));
    ePozadiBarva->setObjectName("ePozadiBarva");
    ePozadiBarva->SetSmiBezBarvy(true);
    vf->addRow(ePozadiBarva);
    aBarvaPismaACar = new QPushButton(QStringLiteral("Barva písma a &čar..."), Obsah);
    aBarvaPismaACar->setObjectName("aBarvaPismaACar");
    vf->addRow(aBarvaPismaACar);

    auto *textova = new QFormLayout;
    hlavni->addLayout(textova);
    eText = new QPlainTextEdit(Obsah);
    eText->setObjectName("eText");
    // The filter lets the form see keys before the editor does; eventFilter uses it for Escape.
    eText->installEventFilter(this);
    textova->addRow(QStringLiteral("Te&xt:"), eText);
    auto *symboly = new QHBoxLayout;
    symboly->addWidget(new QLabel(QStringLiteral("Vložit:"), Obsah));
    const QStringList znaky = {QStringLiteral("²"), QStringLiteral("³"), QStringLiteral("½"), QStringLiteral("¼"),
                               QStringLiteral("¾"), QStringLiteral("Ø"), QStringLiteral("‰"), QStringLiteral("≤"),
                               QStringLiteral("≥"), QStringLiteral("±")};
    for (int i = 0; i < znaky.size(); ++i) {
        auto *b = new QPushButton(znaky[i], Obsah);
        b->setObjectName(QStringLiteral("aSymbol%1").arg(i + 1));
        b->setToolTip(QStringLiteral("Vložit symbol %1").arg(znaky[i]));
        // Without focus on click, the text editor keeps the caret while a symbol is picked.
        b->setFocusPolicy(Qt::NoFocus);
        // The symbol is captured by value because znaky is gone once the constructor ends.
        connect(b, &QPushButton::clicked, this, [this, s = znaky[i]] { VlozSymbol(s); });
        symboly->addWidget(b);
        aSymboly << b;
    }
    symboly->addStretch();
    hlavni->addLayout(symboly);

    // The sample changes typeface but stays at 22 pixels, whatever eVelikost says.
    connect(ePismo, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        QFont f(t);
        f.setPixelSize(22);
        Ukazka->setFont(f);
    });
    // textEdited fires for typing but not for setText, so the dial handler below can rewrite the
    // field without coming back here.
    connect(eUhel, &QLineEdit::textEdited, this, [this] { Rotace->NastavUhel(UhelZEditu()); });
    connect(Rotace, &TRotaceText::Otoceno, this, [this](double u) {
        Programove = true;
        // The field gets two decimals while the dial takes the unrounded angle: 33.690067 is
        // written as 33.69, and that is what OK reads. The 'g' format drops trailing zeros, so a
        // snapped 45 appears as 45.
        eUhel->setText(QLocale().toString(std::round(u * 100) / 100, 'g', 15));
        Programove = false;
        Rotace->NastavUhel(u);
    });
    connect(frZnackaNaKonciCary->eZakonceniCary, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Picking a mark for one text means a leader is wanted.
        if (!Programove && i >= 0 && v && v->Count() == 1) eVynaseci->setCheckState(Qt::Checked);
    });
    connect(aBarvaPismaACar, &QPushButton::clicked, this, [this] { BarvaPismaACar(); });
    eText->setFocus();
}

double TTextForm::UhelZEditu() const {
    // Read as OK reads it (decimal comma or point, an expression), so that the dial shows the
    // angle OK will store; a text that does not parse turns the dial to 0.
    double u = 0;
    try {
        u = UNI::DesetinneCisloZTextu(eUhel->text());
    } catch (const ExHortana &) {
        return 0;
    }
    // The reduction below would turn an infinite value into NaN.
    if (!std::isfinite(u)) return 0;
    // Same reduction as in TRotaceText::NastavUhel: -45 has floor(-0.125) = -1 and becomes 315.
    // The check for 360 catches the rounding of tiny negative values.
    double r = u - 360 * std::floor(u / 360);
    return r >= 360 ? 0 : r;
}

void TTextForm::VlozSymbol(const QString &symbol) {
    // Inserts at the caret and replaces a selection if there is one.
    eText->insertPlainText(symbol);
    eText->setFocus();
}

bool TTextForm::eventFilter(QObject *o, QEvent *e) {
    if (o == eText && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        reject();
        // Returning true consumes the key, so the editor does not receive it after the dialog has
        // been rejected.
        return true;
    }
    return TVecForm::eventFilter(o, e);
}

// Needs a selection of at least one element, all of them tVolnyText: the first is read without a
// check and the casts are static.
void TTextForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    Programove = true;
    using T = tVolnyText;
    const auto *prvni = static_cast<const T *>(av->GetItem(0));
    CaraPracovni = prvni->CaraBgra;
    // The working pen starts as a copy of the first text's pen and the others are merged into it.
    // The elements' own pens stay untouched until OKClick.
    for (int i = 1; i < av->Count(); ++i) CaraPracovni.Kombinuj(static_cast<const T *>(av->GetItem(i))->CaraBgra);
    const auto pismo = SlouceneHodnoty<T>(av, [](const T &t) { return t.Pismo; });
    AnotaceForm::NastavPismo(ePismo, pismo.first, pismo.second);
    const auto velikost = SlouceneHodnoty<T>(av, [](const T &t) { return t.Velikost; });
    UNI::SpolecneCisloEdit(eVelikost, velikost.first, velikost.second);
    const auto radkovani = SlouceneHodnoty<T>(av, [](const T &t) { return t.Radkovani; });
    // An empty box stands for differing values, and OKClick skips an empty box. The frame gap
    // below follows the same rule.
    eRadkovani->setEditText(radkovani.first == radkovani.second ? QString::number(radkovani.first) : QString());
    const auto sirka = SlouceneHodnoty<T>(av, [](const T &t) { return t.MaxSirka; });
    ZobrazPevne(eMaxSirka, sirka.first, sirka.second, 3);
    const auto vyska = SlouceneHodnoty<T>(av, [](const T &t) { return t.MaxVyska; });
    ZobrazPevne(eMaxVyska, vyska.first, vyska.second, 3);
    const auto uhel = SlouceneHodnoty<T>(av, [](const T &t) { return t.Uhel; });
    // The angle is stored in radians and shown in degrees with two decimals; OKClick must pass the
    // same kStupnu when reading it back.
    ZobrazPevne(eUhel, uhel.first, uhel.second, 2, kStupnu);
    const auto zx = SlouceneHodnoty<T>(av, [](const T &t) { return t.ZarovnaniX; });
    // The bound matters because button() returns null for an id outside the group. With differing
    // values no button is selected here.
    if (zx.first == zx.second && zx.first <= 3) eZarovnaniX->button(zx.first)->setChecked(true);
    const auto zy = SlouceneHodnoty<T>(av, [](const T &t) { return t.ZarovnaniY; });
    // The list reads top, middle, bottom; the values are 0 top, 1 bottom, 2 middle.
    if (zy.first == zy.second && zy.first <= 2) eZarovnaniY->button(zy.first == 0 ? 0 : zy.first == 2 ? 1 : 2)->setChecked(true);
    // Takes a pointer to the bool member, so that one body can merge and show any of the flags
    // below.
    const auto zaskrtnout = [&](QCheckBox *c, bool T::*pole) {
        const auto h = SlouceneHodnoty<T>(av, [pole](const T &t) { return t.*pole; });
        UNI::SpolecnaHodnotaCheckBox(c, h.first, h.second);
    };
    zaskrtnout(eZalomit, &T::Zalomit);
    zaskrtnout(eOriznout, &T::Oriznout);
    zaskrtnout(eTucne, &T::Tucne);
    zaskrtnout(eKurziva, &T::Kurziva);
    zaskrtnout(ePodtrzene, &T::Podtrzene);
    zaskrtnout(eSkrtnute, &T::Skrtnute);
    zaskrtnout(eVsechnaVelka, &T::VsechnaVelka);
    zaskrtnout(eRamecek, &T::Ramecek);
    zaskrtnout(eRamecekTesneKolemTextu, &T::RamecekTesneKolemTextu);
    zaskrtnout(eVynaseci, &T::Vynaseci);
    // The grey state makes sense with several texts, where it means "differs". For a single text
    // the user can choose just on or off.
    UNI::NastavAllowGrayed({eZalomit, eOriznout, eTucne, eKurziva, ePodtrzene, eSkrtnute, eVsechnaVelka, eRamecek,
                            eRamecekTesneKolemTextu, eVynaseci},
                           av->Count() > 1);
    const auto odsazeni = SlouceneHodnoty<T>(av, [](const T &t) { return t.OdsazeniRameckuProcent; });
    eOdsazeniRameckuProcent->setEditText(odsazeni.first == odsazeni.second ? QString::number(odsazeni.first)
                                                                           : QString());
    const auto znacka = SlouceneHodnoty<T>(av, [](const T &t) { return t.ZnackaNaKonciCary; });
    // Index -1 covers both differing marks and a stored number beyond the known marks. OKClick
    // skips a negative index, so such a mark survives OK unless the user picks another.
    frZnackaNaKonciCary->eZakonceniCary->setCurrentIndex(
        znacka.first == znacka.second && znacka.first < kPocetZnacekKonceCary ? znacka.first : -1);
    const auto velZnacky = SlouceneHodnoty<T>(av, [](const T &t) { return t.VelikostZnacky; });
    ZobrazPevne(eVelikostZnacky, velZnacky.first, velZnacky.second, 2);
    const auto pozadi = SlouceneHodnoty<T>(av, [](const T &t) { return t.PozadiBarvaBgra; });
    UNI::SpolecnaBarva(ePozadiBarva, pozadi.first, pozadi.second);
    const auto text = SlouceneHodnoty<T>(av, [](const T &t) { return t.Text; });
    eText->setPlainText(text.first == text.second ? text.first : QString());
    // The fields were filled by code, which does not fire textEdited, so the dial has to be turned
    // explicitly. An empty field puts it at 0.
    Rotace->NastavUhel(UhelZEditu());
    Programove = false;
}

// With VlozitZeSchranky set, non-empty clipboard text replaces what the editor holds. It has to
// run after Nastav, which would otherwise overwrite the pasted text with the element's own.
void TTextForm::NastavDalsiParametryPrvku(tDalsiParametryPrvku *aParametry) {
    TVecForm::NastavDalsiParametryPrvku(aParametry);
    if (!aParametry || !aParametry->VlozitZeSchranky) return;
    const QMimeData *d = QApplication::clipboard()->mimeData();
    if (d && d->hasText() && !d->text().isEmpty()) eText->setPlainText(d->text());
}

void TTextForm::BarvaPismaACar() {
    UNI::tPracujiciKurzor hodiny;
    TNastaveniCaryForm f(this);
    f.Nastav(CaraPracovni, true, true, true);
    // exec blocks until the pen dialog closes, and hodiny lives until the end of this method, so
    // the cursor has to be restored before the call.
    hodiny.Obnov();
    f.exec();
}

// Works in two phases: the numbers are first read into the scratch text C, then ZapisDoVsech
// applies them. Reading can throw on invalid input, and doing it first means that no element has
// been half written by then. New fields that can fail to parse belong in the first phase.
void TTextForm::OKClick() {
    tVolnyText C(nullptr);
    C.MaxSirka = CtiPevne(eMaxSirka);
    C.MaxVyska = CtiPevne(eMaxVyska);
    C.Velikost = UNI::NactiDesetinneCislo(eVelikost);
    C.Uhel = CtiPevne(eUhel, kStupnu);
    const bool radkovani = !eRadkovani->currentText().trimmed().isEmpty();
    if (radkovani) C.Radkovani = CeleCislo(eRadkovani);
    const bool odsazeni = !eOdsazeniRameckuProcent->currentText().trimmed().isEmpty();
    // Clamping before the narrowing cast makes 40000 end as 32767; the bare cast would wrap it to
    // -25536.
    if (odsazeni) C.OdsazeniRameckuProcent = int16_t(std::clamp(CeleCislo(eOdsazeniRameckuProcent), -32768, 32767));
    C.VelikostZnacky = CtiPevne(eVelikostZnacky);
    const QString pismo = ePismo->currentText().trimmed();
    // The editor separates lines with a bare \n, while the element stores \r\n: "a\nb" is saved as
    // "a\r\nb".
    const QString text = eText->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Decides what an empty editor means: for one text it clears the text, for several it leaves
    // their texts as they are.
    const bool jeden = v->Count() == 1;
    const int zy = eZarovnaniY->checkedId();
    ZapisDoVsech([] { return std::make_unique<tVolnyText>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *t = static_cast<tVolnyText *>(o);
                     // The conditions from here on mirror how Nastav shows differing values: an
                     // empty field, no selected button, a grey box or index -1 leaves the
                     // element's own value. A property added to the dialog needs both halves, or
                     // editing several texts would level their differences.
                     if (!pismo.isEmpty()) t->Pismo = pismo;
                     if (!eVelikost->text().isEmpty()) t->Velikost = C.Velikost;
                     if (radkovani) t->Radkovani = C.Radkovani;
                     if (!eMaxSirka->text().isEmpty()) t->MaxSirka = C.MaxSirka;
                     if (!eMaxVyska->text().isEmpty()) t->MaxVyska = C.MaxVyska;
                     if (!eUhel->text().isEmpty()) t->Uhel = C.Uhel;
                     if (eZarovnaniX->checkedId() >= 0) t->ZarovnaniX = uint8_t(eZarovnaniX->checkedId());
                     // The inverse of the mapping in Nastav: button 1, middle, is stored as 2 and
                     // button 2, bottom, as 1. Both places must change together.
                     if (zy >= 0) t->ZarovnaniY = uint8_t(zy == 0 ? 0 : zy == 1 ? 2 : 1);
                     Zapis(eZalomit, t->Zalomit);
                     Zapis(eOriznout, t->Oriznout);
                     Zapis(eTucne, t->Tucne);
                     Zapis(eKurziva, t->Kurziva);
                     Zapis(ePodtrzene, t->Podtrzene);
                     Zapis(eSkrtnute, t->Skrtnute);
                     Zapis(eVsechnaVelka, t->VsechnaVelka);
                     Zapis(eRamecek, t->Ramecek);
                     Zapis(eRamecekTesneKolemTextu, t->RamecekTesneKolemTextu);
                     if (odsazeni) t->OdsazeniRameckuProcent = C.OdsazeniRameckuProcent;
                     Zapis(eVynaseci, t->Vynaseci);
                     if (frZnackaNaKonciCary->eZakonceniCary->currentIndex() >= 0)
                         t->ZnackaNaKonciCary = uint8_t(frZnackaNaKonciCary->eZakonceniCary->currentIndex());
                     if (!eVelikostZnacky->text().isEmpty()) t->VelikostZnacky = C.VelikostZnacky;
                     // Guarded by the control's change flag and not by its content, so a
                     // background left alone is not written.
                     if (ePozadiBarva->Zmenil) t->PozadiBarvaBgra = ePozadiBarva->GetBarvaBgra();
                     t->CaraBgra.NastavPodleVzoru(CaraPracovni);
                     if (jeden || !text.isEmpty()) t->Text = text;
                 });
    // Runs after the write so that it works on the element with its new values, and is skipped
    // when several texts were edited.
    if (jeden) static_cast<tVolnyText *>(v->GetItem(0))->UlozMinulyText();
    done(ModalniVysledek::mrOk);
}
