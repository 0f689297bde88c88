/*
 * Builds a project's plant list, shows it in a window with a photo strip, and sends it to text, a
 * workbook, the clipboard or a print preview. ZobrazLegendu renumbers if needed, builds the list,
 * then runs the window inside a settings step. The window and the settings dialog work directly on
 * the same tLegenda, so a click or OK changes it at once. A grid row is an index into Leg->Radky,
 * so PremerGrid has to follow a rebuild made from the window. Photos are loaded through a short
 * timer that ends in ObnovitFotky, which also sets the plant that photo clicks apply to.
 */
#include "printing/reports/ui/LegendaZobraz.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QScreen>
#include <QGuiApplication>
#include <algorithm>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/NavrhSouboru.h"
#include "core/Chyby.h"
#include "core/Slozky.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VzorForm.h"
#include "core/ui/SouboroveDialogy.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/PrevodDrevin.h"
#include "plantdb/ui/FotografieRostliny.h"
#include "printing/reports/PripojeneFotky.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/ui/NahledSestavy.h"
#include "printing/reports/SeznamRostlinRep.h"
#include "project/KrokNastaveni.h"
#include "project/Projekt.h"

namespace {

// The mark laid over a photo left out of the print: a red "no" sign, 32 pixels.
const QImage &ZnackaNetisknuteFotky() {
    // Drawn once, on first use, and shared from then on by the photos that need the mark.
    static const QImage znacka = [] {
        QImage o(32, 32, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before anything is drawn over it.
        o.fill(Qt::transparent);
        QPainter p(&o);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(210, 0, 0), 4));
        p.setBrush(QColor(255, 255, 255, 150));
        // The pen is 4 wide, so half of it falls outside the shape: the circle from 3 to 29 paints
        // from 1 to 31 and is not cut off at the edge of the 32 pixel image.
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        return o;
    }();
    return znacka;
}

// Holds the replaceable save dialog. It is empty until NastavDialogUlozeni sets one, and
// UlozLegendu_Txt takes an empty one to mean QtDialogUlozeni. Being a local static, it exists
// whenever it is first asked for.
tDialogUlozeniLegendy &DialogUlozeni() {
    static tDialogUlozeniLegendy d;
    return d;
}

// The default save dialog. It returns false when the user cancels; otherwise soubor holds the
// chosen path and filtr the layout: 1 for items separated by tabs, 2 for columns of fixed width.
bool QtDialogUlozeni(const QString &nazev, const QString &slozka, QString &soubor, int &filtr) {
    const QStringList filtry = {QStringLiteral("Text, položky oddělené tabelátorem (*.txt)"),
                                QStringLiteral("Text, pevná šířka sloupců (*.txt)")};
    QString vybrany = filtry[0];
    // A project never saved has no folder: the dialog starts among the projects, not in
    // whatever folder the program was started from.
    const QString cil = QDir(slozka.isEmpty() ? SlozkaBezProjektu() : slozka).filePath(nazev + QStringLiteral(".txt"));
    // The dialog's own overwrite question is turned off because UlozLegendu_Txt moves the old file
    // away and asks by itself where one still stands.
    soubor = tSouborovyDialog::Ulozit(VzorForm::HlavniOkno(),
                                      QStringLiteral("Uložení seznamu rostlin použitých v projektu"), cil,
                                      filtry.join(QStringLiteral(";;")), &vybrany, QFileDialog::DontConfirmOverwrite);
    // The layout is told only by the filter's text, since both filters have the same *.txt pattern
    // and the file name cannot tell them apart.
    filtr = vybrany == filtry[1] ? 2 : 1;
    return !soubor.isEmpty();
}

// A zero count becomes an empty cell, so the grid shows numbers only where there are plants.
QString Pocet(int64_t n) { return n == 0 ? QString() : QString::number(n); }

// The list saved before under the chosen name becomes its backup. "zahrada.txt" and the
// project "zahrada.prj" share the backup name "zahrada.bak", and the list is proposed under
// the project's name: a project's backup found there is never replaced by an old list, which
// then keeps its whole name with ".bak" after it.
void OdlozStarySeznam(const QString &soubor) {
    const QString bak = UNI::JmenoZalohy(soubor, false);
    QFile zaloha(bak);
    // The backup counts as a project's when its first four bytes are the mark compared here. A
    // backup that is missing or cannot be read fails the test and goes the ordinary way below, as
    // does an empty old list. The length 4 is passed explicitly so that exactly these bytes are
    // compared.
    if (QFileInfo(soubor).size() > 0 && zaloha.open(QIODevice::ReadOnly) && zaloha.read(4) == QByteArray("PRJ\x1A", 4)) {
        zaloha.close();
        const QString vlastni = soubor + QStringLiteral(".bak");
        // QFile::rename does not replace an existing file, so an earlier "zahrada.txt.bak" has to
        // go before "zahrada.txt" can take that name.
        QFile::remove(vlastni);
        QFile::rename(soubor, vlastni);
        return;
    }
    zaloha.close();
    UNI::PrejmenujNaBak(soubor);
}

} // namespace

namespace LegendaProjektu {

// Puts in another save dialog and hands back the previous one, so the caller can restore it later.
// Passing an empty one brings the Qt dialog back.
tDialogUlozeniLegendy NastavDialogUlozeni(tDialogUlozeniLegendy dialog) {
    tDialogUlozeniLegendy stary = std::move(DialogUlozeni());
    DialogUlozeni() = std::move(dialog);
    return stary;
}

// The renumbering and the first build come before the settings step is created, so the step covers
// only what the user does in the window.
void ZobrazLegendu(tProjekt *projekt, IFormularOkna *okno) {
    tLegenda *leg = Legenda::DejLegendu(projekt);
    if (!leg) return;
    {
        // The block ends the hourglass before the window opens; otherwise it would stay on for as
        // long as the user reads the list.
        tPresypaciHodiny hodiny;
        // The list shows the numbers as they are now: numbers that change are an undo step of
        // their own (the list's own count then finds them up to date).
        if (Legenda::PrepocitavaCisla()) projekt->PrepocitejCislaRostlinKrokem(okno);
        leg->Sestav(projekt, nullptr, false);
    }
    // The settings of the list as the file keeps them: its properties dialog and the photos
    // left out of the print change them.
    tKrokNastaveni krok(*projekt, okno,
                        [](tProjekt &p, TStream &s) {
                            // Both callbacks test for the list because they get the project as a
                            // parameter and rely on nothing from the code around them. They must
                            // stay a matching pair: what Put writes is what Get reads back.
                            if (p.Legenda) p.Legenda->Put(s);
                        },
                        [](tProjekt &p, TStream &s) {
                            if (p.Legenda) p.Legenda->Get(s);
                        });
    // The window is modal and exec returns only after it closes, so krok is asked about changes
    // once the user can make no more of them.
    TLegendaZobrazForm f(VzorForm::HlavniOkno());
    f.Nastav(projekt, leg, true);
    f.exec();
    // Looking at the list without changing its settings confirms no step.
    if (krok.Zmeneno()) krok.Potvrd();
}

// Saves the list as text. The steps run in a fixed order: numbers, list, file name, old file put
// aside, suffix, overwrite question, writing. Leaving the dialog without a name ends it before any
// file is touched.
void UlozLegendu_Txt(tProjekt *projekt) {
    tLegenda *leg = Legenda::DejLegendu(projekt);
    if (!leg) return;
    if (Legenda::PrepocitavaCisla()) projekt->PrepocitejCislaRostlinKrokem();
    leg->Sestav(projekt, nullptr, false);
    const QFileInfo info(projekt->NazevSouboru);
    // A project that has not been given a name passes an empty folder, which QtDialogUlozeni
    // replaces with the common projects folder.
    const QString slozka = projekt->ZadalNazevSouboru ? info.absolutePath() : QString();
    QString soubor;
    int filtr = 1;
    // The choice yields a temporary copy, kept alive by the const reference to the end of the
    // function, so the dialog being run stays the same even if the stored one is replaced
    // meanwhile.
    const tDialogUlozeniLegendy &dialog = DialogUlozeni() ? DialogUlozeni() : tDialogUlozeniLegendy(QtDialogUlozeni);
    if (!dialog(info.completeBaseName(), slozka, soubor, filtr)) return;
    if (QFileInfo(soubor).isFile()) OdlozStarySeznam(soubor);
    // A name typed without a suffix gets one: "zahrada" becomes "zahrada.txt". This can turn it
    // into the name of another existing file, which is why existence is tested again below.
    if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".txt");
    // A file just moved to its backup no longer exists, so no question comes up for it. The
    // question is left for a file reached by adding the suffix or one that could not be moved, and
    // any answer but 1 ends the saving with nothing written.
    if (QFileInfo::exists(soubor) &&
        UNI::DotazAnoNeStorno(QStringLiteral("Soubor %1 již existuje. Chcete jej přepsat?").arg(soubor)) != 1)
        return;
    // UTF-8, as every other export writes text: a Linux editor shows the Czech letters whole.
    const QByteArray bajty = leg->GetAsString(projekt, filtr == 2 ? 2 : 1).toUtf8();
    // Replaced whole: a failed write leaves the file that was there.
    UNI::NahradSouborBezpecne(soubor, [&](TStream &s) { s.WriteBuffer(bajty.constData(), bajty.size()); }, false);
}

// The workbook takes the same preparation as the text, renumbering and then a fresh build, but
// asks for no file name: ExportXls is given an empty one.
void UlozLegendu_Xls(tProjekt *projekt) {
    tLegenda *leg = Legenda::DejLegendu(projekt);
    if (!leg) return;
    tPresypaciHodiny hodiny;
    if (Legenda::PrepocitavaCisla()) projekt->PrepocitejCislaRostlinKrokem();
    leg->Sestav(projekt, nullptr, false);
    leg->ExportXls(projekt, QString());
}

} // namespace LegendaProjektu

// --- settings dialog ---------------------------------------------------------------------------

TLegendaForm::TLegendaForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Seznam rostlin použitých v projektu"));
    // Two columns: what goes into the list on the left, its photographs and font on the
    // right, so that the dialog stays within a low screen.
    auto *hlavni = new QVBoxLayout(this);
    // Both columns end with a stretch, so the groups stay at the top when one column is taller
    // than the other.
    auto *sloupce = new QHBoxLayout;
    hlavni->addLayout(sloupce);
    auto *vlevo = new QVBoxLayout;
    auto *vpravo = new QVBoxLayout;
    sloupce->addLayout(vlevo);
    sloupce->addLayout(vpravo);
    QVBoxLayout *sloupec = vlevo;
    // Makes a titled group in the current column and returns its layout. It captures sloupec by
    // reference, so changing that pointer sends the groups made afterwards to the other column.
    const auto skupina = [&](const QString &titulek) {
        auto *g = new QGroupBox(titulek, this);
        auto *l = new QVBoxLayout(g);
        sloupec->addWidget(g);
        return l;
    };
    auto *zahrnout = skupina(QStringLiteral("Do seznamu zahrnout:"));
    const QString rostliny[3] = {QStringLiteral("Všechny rostliny v projektu"), QStringLiteral("Jen rostliny, které jsou nyní zobrazené"),
                                 QStringLiteral("Jen rostliny v pracovní vrstvě")};
    // The button's position is also the value stored in the list: Nastav2 checks eRostliny[value]
    // and OKClick writes back the checked index. The texts must therefore keep the order of
    // tRostlinyVLegende. The group's layout makes the group box their parent, which keeps these
    // three exclusive among themselves and apart from the other radio buttons.
    for (int i = 0; i < 3; ++i) zahrnout->addWidget(eRostliny[i] = new QRadioButton(rostliny[i], this));
    zahrnout->addWidget(eVykacene = new QCheckBox(QStringLiteral("Zapsat i rostliny, které jsou již vykácené"), this));
    auto *nazvy = skupina(QStringLiteral("Názvosloví v seznamu rostlin:"));
    const QString nazvoslovi[3] = {QStringLiteral("Jen vědecké názvy rostlin"), QStringLiteral("Jen národní názvy rostlin"),
                                   QStringLiteral("Vědecké i národní názvy rostlin")};
    // Same rule as above: the order of the texts is the order of the values in tNazvosloviLegendy.
    for (int i = 0; i < 3; ++i) nazvy->addWidget(eNazvoslovi[i] = new QRadioButton(nazvoslovi[i], this));
    skupina(QStringLiteral("Vlastní poznámky k rostlinám:"))
        ->addWidget(ePopisy = new QCheckBox(QStringLiteral("Tisknout/exportovat vlastní poznámky k rostlinám"), this));
    auto *tisk = skupina(QStringLiteral("Tisknout:"));
    tisk->addWidget(eNazev = new QCheckBox(QStringLiteral("název projektu a datum a čas tisku"), this));
    tisk->addWidget(eTisknoutNove = new QCheckBox(QStringLiteral("počet nových rostlin"), this));
    tisk->addWidget(eTisknoutStavajici = new QCheckBox(QStringLiteral("počet stávajících rostlin"), this));
    tisk->addWidget(eTisknoutCelkem = new QCheckBox(QStringLiteral("počet rostlin celkem"), this));
    tisk->addWidget(eNazevProjektuBezCesty = new QCheckBox(QStringLiteral("tisknout jen název souboru, bez celé cesty"), this));
    tisk->addWidget(ePotlacitNulove = new QCheckBox(QStringLiteral("skrýt položky s množstvím 0 ks"), this));
    ePotlacitNulove->setToolTip(QStringLiteral("Volba se uplatní jen v případě, že tisknete např. jen nové nebo jen stávající "
                                               "rostliny a jejich množství je 0."));
    vlevo->addStretch(1);
    // From here on, groups go into the right column.
    sloupec = vpravo;
    auto *foto = skupina(QStringLiteral("Fotografie v seznamu rostlin:"));
    foto->addWidget(eFotkyTisknout = new QCheckBox(QStringLiteral("Tisknout fotografie"), this));
    foto->addWidget(eFotoVlastni = new QCheckBox(QStringLiteral("Vlastní fotografie"), this));
    foto->addWidget(eFotoHtw = new QCheckBox(QStringLiteral("Hortana"), this));
    eFotoHtw->setToolTip(QStringLiteral("Pro tisk použít fotografie rostlin, které jsou součástí Hortany"));
    foto->addWidget(eFotoJehlicnany = new QCheckBox(QStringLiteral("Atlas jehličnanů"), this));
    const QString typy[9] = {QStringLiteral("Různé"), QStringLiteral("Habitus"), QStringLiteral("Větvička"),
                             QStringLiteral("Pupeny"), QStringLiteral("List / jehlice"), QStringLiteral("Květ"),
                             QStringLiteral("Plod"), QStringLiteral("Kůra"), QStringLiteral("Původ")};
    auto *radaTypu = new QGridLayout;
    // Nine kinds in three rows of three, where i is also the index into FotoTyp: number 5, "Květ",
    // lands in row 1, column 2.
    for (int i = 0; i < 9; ++i) radaTypu->addWidget(eTyp[i] = new QCheckBox(typy[i], this), i / 3, i % 3);
    foto->addLayout(radaTypu);
    foto->addWidget(eLimitVsechny = new QRadioButton(QStringLiteral("tisknout všechny fotografie"), this));
    // The two limits sit in rows of their own beside their number boxes. Adding the row's layout
    // to the group gives the buttons the same parent as eLimitVsechny, so the three still exclude
    // one another.
    auto *r1 = new QHBoxLayout;
    r1->addWidget(eLimitPocetFotek = new QRadioButton(QStringLiteral("maximální počet fotografií:"), this));
    r1->addWidget(eMaxPocetFotek = new QSpinBox(this));
    foto->addLayout(r1);
    auto *r2 = new QHBoxLayout;
    r2->addWidget(eLimitPocetRadku = new QRadioButton(QStringLiteral("maximální počet řádků:"), this));
    r2->addWidget(eMaxPocetRadku = new QSpinBox(this));
    foto->addLayout(r2);
    // A limit of zero cannot be entered; printing without a limit has its own button. A spin box
    // moves a value outside its range to the nearest end, so a stored 0 would show as 1 and OK
    // would then store 1.
    for (QSpinBox *s : {eMaxPocetFotek, eMaxPocetRadku}) s->setRange(1, 999);
    auto *r3 = new QHBoxLayout;
    r3->addWidget(lFotkyVyskaMm = new QLabel(QStringLiteral("Výška fotografií [mm]:"), this));
    r3->addWidget(eFotkyVyskaMm = new QLineEdit(this));
    lFotkyVyskaMm->setBuddy(eFotkyVyskaMm);
    foto->addLayout(r3);
    auto *pismo = skupina(QStringLiteral("Písmo:"));
    pismo->addWidget(ePismo = new QComboBox(this));
    ePismo->setEditable(true);
    ePismo->setMaxVisibleItems(20);
    // As wide as a usual family name, not as the longest one installed.
    ePismo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ePismo->setMinimumContentsLength(24);
    ePismo->addItems(QFontDatabase::families());
    ePismo->setToolTip(QStringLiteral("Ponechte prázdné, pokud chcete v sestavě zachovat standardní písmo"));
    vpravo->addStretch(1);
    auto *tlacitka = new QDialogButtonBox(this);
    auto *ok = tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    hlavni->addWidget(tlacitka);
    // OK goes through OKClick under the error handler instead of straight to accept. If reading
    // the height raises an error, accept is not reached and the dialog stays open.
    connect(ok, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { OKClick(); }); });
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // These are the buttons other controls depend on. Check boxes and radio buttons are mixed
    // here, so the list is typed by their common base class.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{eNazev, eFotkyTisknout, eLimitVsechny, eLimitPocetFotek, eLimitPocetRadku})
        connect(b, &QAbstractButton::toggled, this, [this] { UpravPovoleni(); });
}

// Copies the settings from the list into the controls and remembers the list for OKClick. The list
// must not be null, and its Rostliny and Nazvoslovi must lie between 0 and 2, since they are used
// directly as array indexes.
void TLegendaForm::Nastav2(tLegenda *leg, bool) {
    Leg = leg;
    eRostliny[leg->Rostliny]->setChecked(true);
    eVykacene->setChecked(leg->Vykacene);
    eNazvoslovi[leg->Nazvoslovi]->setChecked(true);
    ePopisy->setChecked(leg->Popisy);
    eNazev->setChecked(leg->Nazev);
    eTisknoutNove->setChecked(leg->TisknoutNove);
    eTisknoutStavajici->setChecked(leg->TisknoutStavajici);
    eTisknoutCelkem->setChecked(leg->TisknoutCelkem);
    eNazevProjektuBezCesty->setChecked(leg->NazevProjektuBezCesty);
    ePotlacitNulove->setChecked(leg->PotlacitNulove);
    eFotkyTisknout->setChecked(leg->TisknoutFotky);
    eFotoVlastni->setChecked(leg->FotoVlastni);
    eFotoHtw->setChecked(leg->FotoHtw);
    eFotoJehlicnany->setChecked(leg->FotoJehlicnany);
    for (int i = 0; i < 9; ++i) eTyp[i]->setChecked(leg->FotoTyp[i]);
    (leg->FotoTypLimitu == 1 ? eLimitPocetFotek : leg->FotoTypLimitu == 2 ? eLimitPocetRadku : eLimitVsechny)->setChecked(true);
    // Both numbers are filled in whichever limit is chosen, so switching between the limits brings
    // up the stored number.
    eMaxPocetFotek->setValue(leg->FotoMaxPocetFotek);
    eMaxPocetRadku->setValue(leg->FotoMaxPocetRadku);
    // The height as stored: left alone, OK writes back the very value, not a rounded one.
    UNI::ZobrazPresneCislo(eFotkyVyskaMm, leg->FotoVyskaMm, false);
    ePismo->setCurrentText(leg->Pismo);
    // Called explicitly because toggled is sent only when a button really changes. Settings equal
    // to the initial state of the controls would otherwise leave the dependent ones as they were.
    UpravPovoleni();
}

// Enables the controls that have a meaning under the current choices. It only greys them out:
// their values stay, and OKClick stores them even when disabled, so turning photos off and on
// again loses no setting.
void TLegendaForm::UpravPovoleni() {
    eNazevProjektuBezCesty->setEnabled(eNazev->isChecked());
    const bool f = eFotkyTisknout->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{eFotoVlastni, eFotoHtw, eFotoJehlicnany, eLimitVsechny, eLimitPocetFotek,
                                                       eLimitPocetRadku, eFotkyVyskaMm, lFotkyVyskaMm})
        w->setEnabled(f);
    for (QCheckBox *c : eTyp) c->setEnabled(f);
    // A number box needs both photos turned on and its own limit chosen.
    eMaxPocetFotek->setEnabled(f && eLimitPocetFotek->isChecked());
    eMaxPocetRadku->setEnabled(f && eLimitPocetRadku->isChecked());
}

void TLegendaForm::OKClick() {
    if (!Leg) return;
    // The height first: a wrong one keeps the dialog open with nothing changed.
    const double vyska = std::clamp(UNI::NactiDesetinneCislo(eFotkyVyskaMm), 2.0, 150.0);
    // The checked index becomes the stored value, the reverse of Nastav2. With no button checked
    // the old value would stay.
    for (int i = 0; i < 3; ++i)
        if (eRostliny[i]->isChecked()) Leg->Rostliny = tRostlinyVLegende(i);
    Leg->Vykacene = eVykacene->isChecked();
    for (int i = 0; i < 3; ++i)
        if (eNazvoslovi[i]->isChecked()) Leg->Nazvoslovi = tNazvosloviLegendy(i);
    Leg->Popisy = ePopisy->isChecked();
    Leg->Nazev = eNazev->isChecked();
    Leg->TisknoutNove = eTisknoutNove->isChecked();
    Leg->TisknoutStavajici = eTisknoutStavajici->isChecked();
    Leg->TisknoutCelkem = eTisknoutCelkem->isChecked();
    Leg->NazevProjektuBezCesty = eNazevProjektuBezCesty->isChecked();
    Leg->PotlacitNulove = ePotlacitNulove->isChecked();
    Leg->TisknoutFotky = eFotkyTisknout->isChecked();
    Leg->FotoVlastni = eFotoVlastni->isChecked();
    Leg->FotoHtw = eFotoHtw->isChecked();
    Leg->FotoJehlicnany = eFotoJehlicnany->isChecked();
    for (int i = 0; i < 9; ++i) Leg->FotoTyp[i] = eTyp[i]->isChecked();
    // Stored as 1 for a number of photos, 2 for a number of rows and 0 for no limit. Nastav2 shows
    // any other value as no limit, so OK turns it into 0.
    Leg->FotoTypLimitu = eLimitPocetFotek->isChecked() ? 1 : eLimitPocetRadku->isChecked() ? 2 : 0;
    Leg->FotoMaxPocetFotek = eMaxPocetFotek->value();
    Leg->FotoMaxPocetRadku = eMaxPocetRadku->value();
    // The value already limited to 2 to 150 mm at the start: 1 is stored as 2 and 200 as 150.
    Leg->FotoVyskaMm = vyska;
    Leg->Pismo = ePismo->currentText();
    accept();
}

// --- the list window -----------------------------------------------------------------------------

TLegendaZobrazForm::TLegendaZobrazForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Seznam rostlin použitých v projektu"));
    // A fixed path in the temporary folder, worked out once because the action's tooltip, the
    // writing and both messages all have to name the same file.
    DodPath = QDir(QDir::tempPath()).absolutePath() + QStringLiteral("/ProjektHT.csv");
    auto *l = new QVBoxLayout(this);
    auto *lista = new QToolBar(this);
    l->addWidget(lista);
    // Adds an action to the tool bar. The trailing dots are dropped from the button but stay in
    // the action's own text: "&Excel..." shows as "&Excel".
    const auto akce = [&](const QString &text, const QString &tip) {
        auto *a = lista->addAction(text);
        // The button keeps the caption's underlined letter, which presses it with Alt (the
        // text a tool bar's button takes from its action by itself has none).
        a->setIconText(text.endsWith(QStringLiteral("...")) ? text.chopped(3) : text);
        a->setToolTip(tip);
        return a;
    };
    aVlastnosti = akce(QStringLiteral("&Vlastnosti..."), QStringLiteral("Nastavit vlastnosti seznamu rostlin"));
    aUlozit = akce(QStringLiteral("&Uložit..."), QStringLiteral("Uložit seznam rostlin do textového souboru"));
    aExcel = akce(QStringLiteral("&Excel..."), QStringLiteral("Exportovat seznam rostlin do Excelu (vyžaduje nainstalovaný Excel 97 nebo novější)"));
    aKopirovat = akce(QStringLiteral("&Kopírovat"), QStringLiteral("Kopírovat seznam rostlin do schránky"));
    aZarezeDavi = akce(QStringLiteral("Seznam pro &databázi dřevin"), QStringLiteral("Uložit seznam rostlin pro databázi dřevin. Soubor bude uložen zde: %1.").arg(DodPath));
    aTisk = akce(QStringLiteral("&Tisk..."), QStringLiteral("Vytisknout seznam rostlin  (nejprve se zobrazí náhled)"));
    aZavrit = akce(QStringLiteral("&Zavřít"), QString());
    Grid = new QTableWidget(this);
    Grid->setColumnCount(6);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Název rostliny"), QStringLiteral("Nové"),
                                     QStringLiteral("Stávající"), QStringLiteral("Celkem"), QStringLiteral("Foto")});
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    const int sirky[6] = {104, 229, 64, 64, 64, 64};
    for (int i = 0; i < 6; ++i) Grid->setColumnWidth(i, sirky[i]);
    splFoto = new QSplitter(Qt::Vertical, this);
    splFoto->setObjectName(QStringLiteral("splFoto"));
    // Dragging the splitter cannot close the photo panel completely; only the check box below
    // hides it. Together with the panel's minimum height, a strip of it stays in view.
    splFoto->setChildrenCollapsible(false);
    splFoto->addWidget(Grid);
    l->addWidget(splFoto, 1);
    pFoto = new QWidget(this);
    pFoto->setObjectName(QStringLiteral("pFoto"));
    pFoto->setMinimumHeight(40);
    auto *fl = new QVBoxLayout(pFoto);
    fl->setContentsMargins(0, 0, 0, 0);
    frFotky = new TfrFotografieRostlinyFrame(pFoto);
    fl->addWidget(frFotky, 1);
    fl->addWidget(new QLabel(QStringLiteral("Kliknutím můžete zakázat/povolit tisk jednotlivých fotografií (tisk fotografií musí "
                                            "být celkově povolen ve Vlastnostech)."), pFoto));
    splFoto->addWidget(pFoto);
    splFoto->setStretchFactor(0, 1);
    splFoto->setSizes({360, 130});
    // The strip reports a clicked photo here, and KlikNaFotku bans it from the print or allows it
    // again.
    frFotky->Nastav([this](tFotka *f) { KlikNaFotku(f); });
    frFotky->NastavOverlay([this](QLabel *ov, tFotka *f) {
        // A ban belongs to a pair of plant and photo file, so the mark needs to know which plant
        // the strip shows. With no plant (-1) nothing is marked.
        const bool blokovana = Leg && f && fFotoRostlina >= 0 &&
                               Leg->FotoPotlacitFotky.IndexOf(int16_t(fFotoRostlina), f->GetSoubor()) >= 0;
        // An empty pixmap takes the mark off a photo that is allowed again.
        ov->setPixmap(blokovana ? QPixmap::fromImage(ZnackaNetisknuteFotky()) : QPixmap());
    });
    eFoto = new QCheckBox(QStringLiteral("&Fotografie"), this);
    // Checked before its signal is connected, so setting the initial state starts no loading of
    // photos.
    eFoto->setChecked(true);
    eFoto->setToolTip(QStringLiteral("Zobrazení panelu s fotografiemi. Pomocí panelu je možné povolit/zakázat tisk jednotlivých fotografií."));
    l->addWidget(eFoto);
    // Starting a running timer begins its 20 ms again, so several requests close together end in a
    // single ObnovitFotky.
    tmObnovitFotkyDb = new QTimer(this);
    tmObnovitFotkyDb->setSingleShot(true);
    tmObnovitFotkyDb->setInterval(20);
    connect(tmObnovitFotkyDb, &QTimer::timeout, this, [this] { ObnovitFotky(); });
    // The splitter's handle goes with the panel: hidden with it, and back at its old place.
    connect(eFoto, &QCheckBox::toggled, this, [this](bool zobrazit) {
        pFoto->setVisible(zobrazit);
        tmObnovitFotkyDb->start();
    });
    // A fast run over many rows loads the photos only once it stops.
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int radek, int, int predchozi, int) {
        // Moving between the columns of one row keeps the same plant, so its photos are not loaded
        // again.
        if (radek != predchozi) tmObnovitFotkyDb->start();
    });
    connect(Grid, &QTableWidget::cellClicked, this, [this](int r, int c) { KlikNaBunku(r, c); });

    connect(aVlastnosti, &QAction::triggered, this, [this] {
        if (Leg->UpravVlastnosti()) {
            // The names shown and the choice of plants may be different now, so the list is built
            // anew before the grid is filled from it.
            Leg->Sestav(Pr);
            PremerGrid();
            // Sources and kinds may have changed: the strip gathers anew, also for the same plant.
            frFotky->ObnovFotky(false);
            // Until the timer fires no plant is current, so a click on a photo in the meantime is
            // ignored.
            fFotoRostlina = -1;
            tmObnovitFotkyDb->start();
        }
    });
    connect(aUlozit, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { LegendaProjektu::UlozLegendu_Txt(Pr); }); });
    connect(aExcel, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { LegendaProjektu::UlozLegendu_Xls(Pr); }); });
    connect(aKopirovat, &QAction::triggered, this, [this] {
        tPresypaciHodiny hodiny;
        // The clipboard gets layout 1, the same one the text file uses for items separated by
        // tabs.
        QApplication::clipboard()->setText(Leg->GetAsString(Pr, 1));
    });
    connect(aZarezeDavi, &QAction::triggered, this, [this] { UlozZarezeDavi(); });
    connect(aTisk, &QAction::triggered, this, [this] {
        VzorForm::SpustSOsetrenim([this] {
            TSeznamRostlinRep rep;
            {
                // The hourglass while the report is made, not over the preview the user reads.
                tPresypaciHodiny hodiny;
                rep.Priprav(Leg, Pr);
            }
            // The preview works on the report inside rep, which therefore lives to the end of this
            // handler, beyond the hourglass block.
            FastreportUtil::ZobrazSestavu(rep.frxSeznamRostlin, true, 1.0);
        });
    });
    connect(aZavrit, &QAction::triggered, this, &QDialog::reject);
    // Opened large enough to read a list of plants (the layout alone gave a window two rows
    // tall), and never larger than the screen's work area.
    const QScreen *obrazovka = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // Without any screen to ask, an area of 1280 by 800 is assumed.
    const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect(0, 0, 1280, 800);
    // The margins leave room around the window: a work area of 1280 by 800 gives the full 960 by
    // 640, one of 800 by 600 gives 760 by 540.
    resize(std::min(960, plocha.width() - 40), std::min(640, plocha.height() - 60));
}

// Ties the window to a project and its list and fills the grid. The handlers use both pointers
// later, so the two objects must stay valid for as long as the window is in use. The list should
// be built already, since it is only read here.
void TLegendaZobrazForm::Nastav(tProjekt *pr, tLegenda *leg, bool smiMenitNastaveni) {
    Pr = pr;
    Leg = leg;
    SmiMenitNastaveni = smiMenitNastaveni;
    PremerGrid();
}

// Works out a cell's text from the list on each call, so after a change it is enough to ask again
// for the cell concerned. A row or column outside the list gives an empty text.
QString TLegendaZobrazForm::TextBunky(int radek, int sloupec) const {
    if (!Leg || radek < 0 || radek >= int(Leg->Radky.size())) return {};
    const tRadekLegendyObj &r = *Leg->Radky[size_t(radek)];
    switch (sloupec) {
    case 0: return Legenda::PouzivatZkratky(Pr) ? r.Zkratka : QString::number(r.Cislo);
    case 1:
        if (Leg->Nazvoslovi == nlCeske) return r.Ces;
        // Both names take two lines in one cell, which is why PremerGrid makes the rows one text
        // height taller in this mode.
        return Leg->Nazvoslovi == nlOboji ? r.Lat + u'\n' + r.Ces : r.Lat;
    case 2: return Pocet(r.Nove);
    case 3: return Pocet(r.Stavajici);
    case 4: return Pocet(r.Nove + r.Stavajici);
    case 5:
        // With photos turned off for the whole list the column stays blank; otherwise a dash marks
        // a plant whose photos are banned and a tick the others.
        if (!Leg->TisknoutFotky) return {};
        return Leg->FotoPotlacitTaxony.IndexOf(r.Rost) >= 0 ? QStringLiteral("—") : QStringLiteral("✓");
    }
    return {};
}

// Fills the whole grid from the list and sets the row heights. The heights follow the font: a
// letter 15 pixels high gives margins of 3 and 2, a row of 19 and, with both names, a row of 34.
void TLegendaZobrazForm::PremerGrid() {
    const int h = QFontMetrics(Grid->font()).boundingRect(QStringLiteral("X")).height();
    VyskaTextuPx = h;
    OkrajVBunceXPx = h / 5;
    OkrajVBunceYPx = h / 7;
    int vyska = h + 2 * OkrajVBunceYPx;
    if (Leg && Leg->Nazvoslovi == nlOboji) vyska += h;
    const int radku = Leg ? int(Leg->Radky.size()) : 0;
    Grid->setRowCount(radku);
    // Lowered first, so that the header's own minimum does not hold the rows above the height
    // worked out here.
    Grid->verticalHeader()->setMinimumSectionSize(1);
    Grid->verticalHeader()->setDefaultSectionSize(vyska);
    Grid->horizontalHeader()->setFixedHeight(vyska);
    for (int r = 0; r < radku; ++r) {
        Grid->setRowHeight(r, vyska);
        for (int c = 0; c < 6; ++c) {
            auto *item = new QTableWidgetItem(TextBunky(r, c));
            // Names and abbreviations are aligned left, the photo mark is centred, and numbers go
            // to the right so that their digits line up. Everything sits at the top, so in a row
            // of two lines the numbers stand beside the first name.
            item->setTextAlignment(int((c == 1 || (c == 0 && Legenda::PouzivatZkratky(Pr)) ? Qt::AlignLeft : c == 5 ? Qt::AlignHCenter : Qt::AlignRight) |
                                       Qt::AlignTop));
            // The table takes over the item and deletes the one it held in that cell, so refilling
            // needs no clearing.
            Grid->setItem(r, c, item);
        }
    }
    UpravAkce();
}

// The handlers of these actions use Leg without testing it, so the actions must be disabled while
// there is no list. Exports and print also need at least one row.
void TLegendaZobrazForm::UpravAkce() {
    const bool maRadky = Leg && !Leg->Radky.empty();
    for (QAction *a : {aTisk, aUlozit, aExcel, aKopirovat, aZarezeDavi}) a->setEnabled(maRadky);
    aVlastnosti->setEnabled(Leg != nullptr);
}

// A click in the photo column bans or allows the photos of the whole plant. The ban is kept by the
// plant's Rost, not by the row, so it does not depend on the order of the rows. Only the clicked
// cell is rewritten.
void TLegendaZobrazForm::KlikNaBunku(int radek, int sloupec) {
    if (sloupec != 5 || !Leg || radek < 0 || radek >= int(Leg->Radky.size())) return;
    const int16_t rost = Leg->Radky[size_t(radek)]->Rost;
    if (Leg->FotoPotlacitTaxony.IndexOf(rost) >= 0) Leg->FotoPotlacitTaxony.Remove(rost);
    else Leg->FotoPotlacitTaxony.Add(rost);
    if (auto *item = Grid->item(radek, 5)) item->setText(TextBunky(radek, 5));
}

// ObnovitFotky takes a hidden window as having no plant, so the photos are requested once the
// window is shown.
void TLegendaZobrazForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    tmObnovitFotkyDb->start();
}

// Loads the photos of the current row's plant. With no row chosen, or with the window or the panel
// hidden, it passes -1 as the plant, so nothing is gathered for a strip nobody sees. Stopping the
// timer first drops a request still waiting when it is called directly.
void TLegendaZobrazForm::ObnovitFotky() {
    tmObnovitFotkyDb->stop();
    const int radek = Grid->currentRow();
    int rostlina = -1;
    if (Leg && isVisible() && pFoto->isVisible() && radek >= 0 && radek < int(Leg->Radky.size()))
        rostlina = Leg->Radky[size_t(radek)]->Rost;
    // Set before the strip is asked for photos, because the overlay callback compares them against
    // this plant.
    fFotoRostlina = rostlina;
    const tRostlinyVProjektu &rp = RostlinyVProjektu::Dej(Pr);
    frFotky->NechNacistFotky(rostlina, RostlinyVProjektu::Databanka(rp), rp.DrevinyMale, false, Leg && Leg->FotoVlastni,
                             Leg && Leg->FotoHtw, Leg && Leg->FotoJehlicnany, Leg ? Leg->DejPovoleneTypyFotek() : 0);
}

// Switches the ban of a single photo for the plant on display and has only that photo's mark
// refreshed. The ban is stored by plant and file name, the same pair the overlay callback looks
// up.
void TLegendaZobrazForm::KlikNaFotku(tFotka *fotka) {
    if (!Leg || !fotka || fFotoRostlina < 0) return;
    const int16_t rost = int16_t(fFotoRostlina);
    const QString soubor = fotka->GetSoubor();
    if (Leg->FotoPotlacitFotky.IndexOf(rost, soubor) >= 0) Leg->FotoPotlacitFotky.Delete(rost, soubor);
    else Leg->FotoPotlacitFotky.Add(rost, soubor);
    frFotky->ObnovOverlay(fotka);
}

// Writes layout 3 of the list to the fixed path, replacing the previous file without asking.
void TLegendaZobrazForm::UlozZarezeDavi() {
    QString text;
    {
        tPresypaciHodiny hodiny;
        text = Leg->GetAsString(Pr, 3);
    }
    QFile f(DodPath);
    // The text goes out as UTF-16 in the machine's byte order, two bytes for each unit: 10
    // characters of the basic plane make 20 bytes. No byte order mark is added here.
    const QByteArray bajty(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    // QFile buffers what is written, so a full disk may show only on flush; without that test the
    // success message could appear over an incomplete file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bajty) != bajty.size() || !f.flush()) {
        UNI::ZobrazUpozorneni(QStringLiteral("Soubor se seznamem rostlin \"%1\" se nepodařilo uložit (%2). Ve většině případů je "
                                             "důvodem skutečnost, že soubor je ještě používán databází dřevin.")
                                  .arg(DodPath, f.errorString()));
        return;
    }
    // Closed before the message, so the file is free by the time the user is told to load it into
    // the other program.
    f.close();
    UNI::ZobrazUpozorneni(QStringLiteral("Soubor byl uložen do \"%1\", nyní můžete spustit databázi dřevin a seznam rostlin "
                                         "do ní načíst.")
                              .arg(DodPath));
}
