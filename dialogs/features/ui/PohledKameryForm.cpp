/*
 * Edits the camera parameters of perspective and axonometric views, either for the selected view
 * elements or for one parameter object handed in through Nastav2. Each dialog loads two parameter
 * sets into its frame: the first view's values and a merged set that differs wherever some view
 * differs, so unequal fields show as blank or mixed. On OK the frame reads its widgets into a
 * value object and a parallel object of flags, and Zapis copies just the flagged fields into each
 * target. The frame has to be read completely before anything is written, because a wrong number
 * raises.
 */
#include "dialogs/features/ui/PohledKameryForm.h"

#include <QLocale>

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/obrazky/ExifInfo.h"
#include "core/TvarCisla.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/TrackBar.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/SouboroveDialogy.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "exchange/geodesy/Souradnice.h"
#include "printing/PohledyKamery.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

using PomuckyFormulare::Pojmenuj;

QLineEdit *CisloPohleduKamery(QWidget *rodic, const char *jmeno, const QString &napoveda = {}) {
    auto *e = Pojmenuj(new QLineEdit(rodic), jmeno);
    // The tooltip is set only when a text is given, so fields that need no explanation leave the
    // argument out.
    if (!napoveda.isEmpty()) e->setToolTip(napoveda);
    return e;
}

// A number field of the view: its value when the text is not empty (a wrong one raises with
// the field focused), else none.
// A field the user left as Nastav showed it writes nothing, so the value shown rounded keeps
// every digit it has (and each view of several its own).
std::optional<double> CisloKamery(QLineEdit *e) {
    // This test comes first, so an untouched field is not parsed again from its rounded text. A
    // view at 1.23456 shows 1.235, and reading that back would lose the last digits.
    if (double ponechane = 0; UNI::PonechaneCislo(e, ponechane)) return std::nullopt;
    // The text is parsed before the test for emptiness, so a wrong entry raises here, and whatever
    // number an empty field yields is dropped on the next line.
    const double h = UNI::NactiDesetinneCislo(e);
    if (UNI::OrizniText(e->text()).isEmpty()) return std::nullopt;
    return h;
}

// Positions and angles with at most three decimals (a millimetre, a thousandth of a degree),
// not the binary noise of their last digits ("0.375781250000001").
void SpolecneCisloKamery(QLineEdit *e, double a, double b) {
    // Stays empty when the two values differ, which leaves the field blank; CisloKamery then
    // returns no value for it and each view keeps its own.
    QString text;
    if (UNI::StejnaCisla(a, b)) {
        QLocale l;
        // Without this option 1234.5 could appear with a thousands separator inside the editable
        // text.
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        // Three decimals are written first and then trimmed: 12.5 goes from "12.500" to "12.5",
        // and 3 goes from "3.000" through "3." to "3". The separator comes from the locale, so the
        // loop also works with a decimal comma.
        text = l.toString(a, 'f', 3);
        const QChar tecka = l.decimalPoint().front();
        while (text.contains(tecka) && text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(tecka)) text.chop(1);
        // A small negative value such as -0.0001 is formatted as "-0.000" and trimmed to "-0",
        // which would read as a different number from zero.
        if (text == QStringLiteral("-0")) text = QStringLiteral("0");
    }
    // The exact value goes along with the rounded text, so that CisloKamery can later tell an
    // untouched field from an edited one.
    UNI::ZobrazPresneCislo(e, a, text);
}

// A check box that is not "mixed" has a value to write.
bool MaHodnotuKamery(const QCheckBox *b) { return b->checkState() != Qt::PartiallyChecked; }

} // namespace

// Brings an angle in degrees into the range from 0 up to, but not including, 360: -90 becomes 270,
// 725 becomes 5 and 360 becomes 0. Infinite and NaN input gives 0.
double PohledKameryForm::NormujOtoceni(double stupne) {
    if (!std::isfinite(stupne)) return 0;
    double o = std::fmod(stupne, 360.0);
    // std::fmod keeps the sign of its first argument, so a negative angle needs one more turn.
    if (o < 0) o += 360;
    // A tiny negative remainder plus 360 can round to exactly 360, which lies outside the range.
    return o >= 360 ? 0 : o;
}

// Returns the horizontal angle of view in degrees, or 0 when the focal length is unknown. A 50 mm
// lens gives 2 * atan(18 / 50), about 39.6 degrees; a digital zoom of 2 halves the used width and
// gives 2 * atan(9 / 50), about 20.4 degrees.
double PohledKameryForm::ZornyUhelFotografie(double ohnisko35mm, double digitalniZoom) {
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // values.
    if (!(ohnisko35mm > 0)) return 0;
    const double z = digitalniZoom > 0 ? digitalniZoom : 1;
    // The 35 mm frame is 36 mm wide: half of it seen from the focal length.
    return 2 * std::atan(18 / z / ohnisko35mm) * 180 / M_PI;
}

// Copies from z to c the fields whose flag is set and leaves the rest of c alone. That is how
// several views can share one edited value and still keep their own values elsewhere.
void tParPerspektiva0Ex::Zapis(const tParPerspektiva0Obj &z, tParPerspektiva0Obj &c) const {
    if (StredX) c.StredX = z.StredX;
    if (StredY) c.StredY = z.StredY;
    if (StredZ) c.StredZ = z.StredZ;
    if (VyskaDleTerenu) c.VyskaDleTerenu = z.VyskaDleTerenu;
    // Normalising an angle already in range changes nothing, so values that come from the frame
    // pass through as they are.
    if (Otoceni) c.Otoceni = PohledKameryForm::NormujOtoceni(z.Otoceni);
    // The raw member is read from the source, but the target is written through its setter, as for
    // the horizon and the angle of view.
    if (SklonPohledu) c.SetSklonPohledu(z.fSklonPohledu);
    if (Horizont) c.SetHorizont(z.fHorizont);
    if (ZornyUhel) c.SetZornyUhel(z.fZornyUhel);
    if (MlhaZapnuta) c.MlhaObj->Zapnuta = z.MlhaObj->Zapnuta;
    if (MlhaHustota) c.MlhaObj->Hustota = z.MlhaObj->Hustota;
    if (MlhaBarva) c.MlhaObj->BarvaBgra = z.MlhaObj->BarvaBgra;
    if (Rezim) c.Rezim = z.Rezim;
    if (FotografieSoubor) c.Fotografie->Soubor = z.Fotografie->Soubor;
    // Keeps the photo's angle between 1 and 120 degrees: 150 is stored as 120 and 0 as 1.
    if (FotografieZornyUhel) c.Fotografie->ZornyUhel = std::clamp(z.Fotografie->ZornyUhel, 1.0, 120.0);
    if (FotografieZapnuta) c.Fotografie->Zapnuta = z.Fotografie->Zapnuta;
}

// Works like the perspective version: an unset flag leaves the target's own value in place.
void tParAxonometrie0Ex::Zapis(const tParAxonometrie0Obj &z, tParAxonometrie0Obj &c) const {
    if (StredX) c.StredX = z.StredX;
    if (StredY) c.StredY = z.StredY;
    if (Otoceni) c.Otoceni = PohledKameryForm::NormujOtoceni(z.Otoceni);
    if (Nadhled) c.SetNadhled(z.fNadhled);
    if (Meritko) c.SetMeritko(z.fMeritko);
    if (RezZapnout) c.RezZapnout = z.RezZapnout;
    // Each coordinate of the section's end points has its own flag, so setting a common X for
    // several views does not disturb their different Y values.
    if (RezX1) c.Rez[0].xx = z.Rez[0].xx;
    if (RezY1) c.Rez[0].yy = z.Rez[0].yy;
    if (RezX2) c.Rez[1].xx = z.Rez[1].xx;
    if (RezY2) c.Rez[1].yy = z.Rez[1].yy;
    if (RezDelka) c.RezDelka = z.RezDelka;
}

// --- the perspective frame -------------------------------------------------------------------

TfrPerspektivaFrame::TfrPerspektivaFrame(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frPerspektiva"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);

    auto *gPozice = new QGroupBox(QStringLiteral("Umístění pozorovatele:"), this);
    auto *fPozice = new QFormLayout(gPozice);
    eStredX = CisloPohleduKamery(gPozice, "eStredX");
    eStredY = CisloPohleduKamery(gPozice, "eStredY");
    eVyska = CisloPohleduKamery(gPozice, "eVyska");
    eVyskaDleTerenu =
        Pojmenuj(new QCheckBox(QStringLiteral("Výška je zadána vzhledem &k terénu"), gPozice), "eVyskaDleTerenu");
    // The ampersand marks the shortcut letter; addRow makes the label it creates the buddy of the
    // field, so the shortcut moves the focus there.
    fPozice->addRow(QStringLiteral("Souřadnice &X:"), eStredX);
    fPozice->addRow(QStringLiteral("Souřadnice &Y:"), eStredY);
    fPozice->addRow(QStringLiteral("&Výška pozorování:"), eVyska);
    fPozice->addRow(eVyskaDleTerenu);
    l->addWidget(gPozice);

    auto *gSmer = new QGroupBox(QStringLiteral("Směr pohledu:"), this);
    auto *fSmer = new QFormLayout(gSmer);
    eOtoceni = CisloPohleduKamery(gSmer, "eOtoceni",
                                  QStringLiteral("Udává vodorovný směr pohledu; 0° je směr k horní části pozemku, 90° "
                                                 "pohled doprava atd."));
    eSklonPohledu = CisloPohleduKamery(gSmer, "eSklonPohledu");
    fSmer->addRow(QStringLiteral("O&točení (0° - 360°):"), eOtoceni);
    fSmer->addRow(QStringLiteral("&Sklon (-90° - 90°):"), eSklonPohledu);
    l->addWidget(gSmer);

    auto *gUhel = new QGroupBox(QStringLiteral("Zorný úhel a umístění horizontu:"), this);
    auto *fUhel = new QFormLayout(gUhel);
    eZornyUhel = CisloPohleduKamery(gUhel, "eZornyUhel");
    eHorizont = CisloPohleduKamery(gUhel, "eHorizont");
    fUhel->addRow(QStringLiteral("&Zorný úhel (15° - 120°):"), eZornyUhel);
    fUhel->addRow(QStringLiteral("&Horizont (10 % - 90 %):"), eHorizont);
    l->addWidget(gUhel);

    auto *gMlha = new QGroupBox(this);
    auto *fMlha = new QVBoxLayout(gMlha);
    eMlhaZapnuta =
        Pojmenuj(new QCheckBox(QStringLiteral("Zapnout vzdušnou pe&rspektivu"), gMlha), "eMlhaZapnuta");
    fMlha->addWidget(eMlhaZapnuta);
    eMlhaHustota = Pojmenuj(new tTrackBar(gMlha), "eMlhaHustota");
    eMlhaHustota->setOrientation(Qt::Horizontal);
    // The slider works in whole steps from 0 to 100 and holds any value set on it within that
    // range.
    eMlhaHustota->setRange(0, 100);
    eMlhaHustota->setPageStep(5);
    eMlhaHustota->setTickInterval(5);
    eMlhaHustota->setTickPosition(QSlider::TicksBelow);
    eHustotaV = Pojmenuj(new QLabel(gMlha), "eHustotaV");
    auto *lHustota = new QLabel(QStringLiteral("H&ustota:"), gMlha);
    // This label is built by hand, not by a form layout, so its shortcut has to be tied to the
    // slider explicitly.
    lHustota->setBuddy(eMlhaHustota);
    auto *radekHustoty = new QHBoxLayout;
    radekHustoty->addWidget(lHustota);
    radekHustoty->addWidget(new QLabel(QStringLiteral("řídká"), gMlha));
    radekHustoty->addWidget(eMlhaHustota, 1);
    radekHustoty->addWidget(new QLabel(QStringLiteral("hustá"), gMlha));
    radekHustoty->addWidget(eHustotaV);
    fMlha->addLayout(radekHustoty);
    eMlhaBarva = Pojmenuj(new tBarva(gMlha, QStringLiteral("&Barva")), "eMlhaBarva");
    // The fog colour is loaded from BarvaBgra and read back with GetBarvaBgra, so the button is
    // switched to that form before Nastav gives it a colour.
    eMlhaBarva->PrepniDoBgra();
    eMlhaBarva->setMinimumSize(60, 20);
    fMlha->addWidget(eMlhaBarva);
    l->addWidget(gMlha);

    auto *gFoto = new QGroupBox(QStringLiteral("Fotografie na pozadí:"), this);
    auto *fFoto = new QFormLayout(gFoto);
    eFotografieSoubor = CisloPohleduKamery(gFoto, "eFotografieSoubor");
    // The path cannot be typed; after loading it changes only through PripojFotografii, which also
    // looks for the photo's angle and position.
    eFotografieSoubor->setReadOnly(true);
    fFoto->addRow(QStringLiteral("Fotografie uložena v souboru:"), eFotografieSoubor);
    aVybratFotografii = Pojmenuj(new QPushButton(QStringLiteral("Vybr&at fotografii"), gFoto), "aVybratFotografii");
    aVybratFotografii->setToolTip(QStringLiteral("Otevřít soubor s fotografií (.JPG)"));
    fFoto->addRow(aVybratFotografii);
    eFotografieZapnuta =
        Pojmenuj(new QCheckBox(QStringLiteral("Zobrazovat &fotografii"), gFoto), "eFotografieZapnuta");
    fFoto->addRow(eFotografieZapnuta);
    eFotografieZornyUhel = CisloPohleduKamery(gFoto, "eFotografieZornyUhel");
    fFoto->addRow(QStringLiteral("Zorný úhel fotografie:"), eFotografieZornyUhel);
    eRezim = Pojmenuj(new QCheckBox(QStringLiteral("&Projekt zobrazit jako drátěný model"), gFoto), "eRezim");
    fFoto->addRow(eRezim);
    l->addWidget(gFoto);

    // Two states are the starting point for a single view; SetPocet allows the third, mixed state
    // when several views are edited.
    for (QCheckBox *b : {eVyskaDleTerenu, eMlhaZapnuta, eFotografieZapnuta, eRezim}) b->setTristate(false);
    connect(eMlhaHustota, &QSlider::valueChanged, this, [this] { ObnovHustotu(); });
    connect(eMlhaHustota, &QSlider::sliderPressed, this, [this] { ObnovHustotu(); });
    // A key or a click that shows the hidden thumb where it already stands changes no value,
    // yet that value is what OK writes: the label follows every action of the user.
    connect(eMlhaHustota, &QSlider::actionTriggered, this, [this] { ObnovHustotu(); });
    connect(aVybratFotografii, &QPushButton::clicked, this, [this] {
        const QString soubor = tSouborovyDialog::Otevrit(this, QStringLiteral("Připojení fotografie"), {},
                                                         QStringLiteral("Snímky ve formátu JPG (*.jpg *.JPG)"));
        // An empty name means that no file was chosen; a name that points to no existing file is
        // ignored as well.
        if (!soubor.isEmpty() && QFileInfo::exists(soubor)) PripojFotografii(soubor);
    });
    // No signal has fired yet, so the density label needs its first text here.
    ObnovHustotu();
}

// A hidden thumb stands for views with different densities, and a dash replaces the number.
// DejHodnotyObj uses the same SliderVisible test to decide whether the density is written, so the
// label shows a number exactly when OK would store one.
void TfrPerspektivaFrame::ObnovHustotu() {
    eHustotaV->setText(eMlhaHustota->SliderVisible() ? QString::number(eMlhaHustota->value()) : QStringLiteral("-"));
}

// The dialogs call this before Nastav, so the boxes already allow the mixed state when differing
// values are loaded.
void TfrPerspektivaFrame::SetPocet(int pocet) {
    UNI::NastavAllowGrayed({eVyskaDleTerenu, eMlhaZapnuta, eFotografieZapnuta, eRezim}, pocet > 1);
}

// Shows what a and b have in common; for a single view both hold the same values and every field
// is filled. The project is kept only as a pointer for PripojFotografii, which accepts null.
void TfrPerspektivaFrame::Nastav(const tParPerspektiva0Obj &a, const tParPerspektiva0Obj &b, tProjekt *projekt) {
    fProjekt = projekt;
    SpolecneCisloKamery(eStredX, a.StredX, b.StredX);
    SpolecneCisloKamery(eStredY, a.StredY, b.StredY);
    SpolecneCisloKamery(eVyska, a.StredZ, b.StredZ);
    UNI::SpolecnaHodnotaCheckBox(eVyskaDleTerenu, a.VyskaDleTerenu, b.VyskaDleTerenu);
    SpolecneCisloKamery(eOtoceni, a.Otoceni, b.Otoceni);
    SpolecneCisloKamery(eSklonPohledu, a.fSklonPohledu, b.fSklonPohledu);
    SpolecneCisloKamery(eZornyUhel, a.fZornyUhel, b.fZornyUhel);
    SpolecneCisloKamery(eHorizont, a.fHorizont, b.fHorizont);
    UNI::SpolecnaHodnotaCheckBox(eMlhaZapnuta, a.MlhaObj->Zapnuta, b.MlhaObj->Zapnuta);
    // Equal densities place the thumb; different ones hide it, since any position would look like
    // a real value.
    if (a.MlhaObj->Hustota == b.MlhaObj->Hustota)
        UNI::NastavTrackBar(eMlhaHustota, a.MlhaObj->Hustota);
    else
        UNI::TrackBarBezHodnoty(eMlhaHustota);
    // Called directly because a slider emits valueChanged only when its value changes, and showing
    // or hiding the thumb may leave the value as it was.
    ObnovHustotu();
    UNI::SpolecnaBarva(eMlhaBarva, a.MlhaObj->BarvaBgra, b.MlhaObj->BarvaBgra);
    eFotografieSoubor->setText(a.Fotografie->Soubor == b.Fotografie->Soubor ? a.Fotografie->Soubor : QString());
    UNI::SpolecnaHodnotaCheckBox(eFotografieZapnuta, a.Fotografie->Zapnuta, b.Fotografie->Zapnuta);
    SpolecneCisloKamery(eFotografieZornyUhel, a.Fotografie->ZornyUhel, b.Fotografie->ZornyUhel);
    // The mode is a number but the box knows only on and off: any nonzero mode shows as ticked,
    // and DejHodnotyObj writes 1 or 0.
    UNI::SpolecnaHodnotaCheckBox(eRezim, a.Rezim != 0, b.Rezim != 0);
    // Taken after the field is filled, as the reference for detecting a newly attached photo. With
    // differing photos it is empty, like the field, so leaving the field alone writes no path.
    OrgFotografieSoubor = eFotografieSoubor->text();
}

// Fills Per with the values to write and PerEx with flags that say which of them count. Fields of
// Per without a flag keep what they held, so callers must go by the flags.
void TfrPerspektivaFrame::DejHodnotyObj(tParPerspektiva0Obj &Per, tParPerspektiva0Ex &PerEx) {
    // Every number first, in the order of the fields: a wrong one stops before anything is
    // written.
    const auto x = CisloKamery(eStredX), y = CisloKamery(eStredY), z = CisloKamery(eVyska);
    const auto otoceni = CisloKamery(eOtoceni), sklon = CisloKamery(eSklonPohledu);
    const auto zorny = CisloKamery(eZornyUhel), horizont = CisloKamery(eHorizont);
    const auto zornyFoto = CisloKamery(eFotografieZornyUhel);
    // Cleared only after all numbers have been read, so an exception above leaves the caller's
    // flags untouched.
    PerEx = {};
    // The assignment inside the condition is intended: it stores the flag and tests it in one
    // step, so an empty optional is never dereferenced.
    if ((PerEx.StredX = x.has_value())) Per.StredX = *x;
    if ((PerEx.StredY = y.has_value())) Per.StredY = *y;
    if ((PerEx.StredZ = z.has_value())) Per.StredZ = *z;
    if ((PerEx.Otoceni = otoceni.has_value())) Per.Otoceni = PohledKameryForm::NormujOtoceni(*otoceni);
    if ((PerEx.SklonPohledu = sklon.has_value())) Per.SetSklonPohledu(*sklon);
    if ((PerEx.ZornyUhel = zorny.has_value())) Per.SetZornyUhel(*zorny);
    if ((PerEx.Horizont = horizont.has_value())) Per.SetHorizont(*horizont);
    // Limited here to the same 1 to 120 degrees as in Zapis, so an entry of 130 becomes 120.
    if ((PerEx.FotografieZornyUhel = zornyFoto.has_value()))
        Per.Fotografie->ZornyUhel = std::clamp(*zornyFoto, 1.0, 120.0);
    if ((PerEx.VyskaDleTerenu = MaHodnotuKamery(eVyskaDleTerenu))) Per.VyskaDleTerenu = eVyskaDleTerenu->isChecked();
    if ((PerEx.MlhaZapnuta = MaHodnotuKamery(eMlhaZapnuta))) Per.MlhaObj->Zapnuta = eMlhaZapnuta->isChecked();
    if ((PerEx.MlhaHustota = eMlhaHustota->SliderVisible())) Per.MlhaObj->Hustota = eMlhaHustota->value();
    // A colour has no mixed state to test, so it is written only when the button's Zmenil flag is
    // set.
    if ((PerEx.MlhaBarva = eMlhaBarva->Zmenil)) Per.MlhaObj->BarvaBgra = eMlhaBarva->GetBarvaBgra();
    if ((PerEx.Rezim = MaHodnotuKamery(eRezim))) Per.Rezim = eRezim->isChecked() ? 1 : 0;
    if ((PerEx.FotografieZapnuta = MaHodnotuKamery(eFotografieZapnuta)))
        Per.Fotografie->Zapnuta = eFotografieZapnuta->isChecked();
    // Compared with the text stored by Nastav; attaching the very same path again counts as no
    // change.
    if ((PerEx.FotografieSoubor = eFotografieSoubor->text() != OrgFotografieSoubor))
        Per.Fotografie->Soubor = eFotografieSoubor->text();
}

// Attaches a photo to the form and takes from its EXIF data whatever helps to match the camera:
// angle of view, direction and position. Only widgets change here; the view itself is written when
// OK reads the frame.
void TfrPerspektivaFrame::PripojFotografii(const QString &soubor) {
    // Set before the EXIF data is examined, so a photo without any stays attached and only its
    // angle has to be typed.
    eFotografieSoubor->setText(soubor);
    const tHtwExifInfo exif = ExifInfo::NactiExifInfo(soubor);
    if (!exif.HasExifInfo) {
        UNI::ZobrazUpozorneni(
            QStringLiteral("Soubor neobsahuje dodatečné informace ve formátu EXIF. Prosím vyplňte zorný úhel ručně."));
        return;
    }
    const auto g = [](double v) { return QString::number(v, 'g', 15); };
    QString zprava = QStringLiteral("EXIF informace (v. %1):\r\n\r\nVýrobce: %2\r\nModel: %3\r\n\r\n")
                         .arg(exif.ExifVersion, exif.CameraMaker, exif.CameraModel);
    if (exif.FocalLength35mm > 0)
        zprava += QStringLiteral("Ohnisková vzdálenost pro 35 mm film: %1 mm\r\n").arg(g(exif.FocalLength35mm));
    else
        zprava += QStringLiteral("Soubor neobsahuje dostatek informací, aby mohl být dopočítán zorný úhel. Prosím vyplňte "
                                 "zorný úhel ručně.\r\n");
    if (exif.FocalLength > 0) zprava += QStringLiteral("Ohnisková vzdálenost skutečná: %1 mm\r\n").arg(g(exif.FocalLength));
    // The reader gives 1 for a photo that stores no ratio (or a ratio of 0): no zoom.
    if (exif.DigitalZoom > 0 && exif.DigitalZoom != 1)
        zprava += QStringLiteral("Digitální zoom: %1 x\r\n").arg(g(exif.DigitalZoom));
    else
        zprava += QStringLiteral("Digitální zoom nebyl použit\r\n");
    // Gives 0 when the 35 mm focal length is missing, and both tests below then skip the angle: it
    // is neither reported nor entered.
    const double uhel = PohledKameryForm::ZornyUhelFotografie(exif.FocalLength35mm, exif.DigitalZoom);
    if (uhel > 0) zprava += QStringLiteral("\r\n") + UNI::FormatCisla(QStringLiteral("Vypočítaný zorný úhel: %n°"), {uhel});
    UNI::ZobrazUpozorneni(zprava);

    if (uhel > 0) {
        eFotografieZornyUhel->setText(UNI::FormatSTeckou(QStringLiteral("%.2f"), uhel));
        // Turns the photo on for a single view or for views that agree. A mixed box stays mixed,
        // so OK leaves each view's own setting.
        if (eFotografieZapnuta->checkState() != Qt::PartiallyChecked) eFotografieZapnuta->setChecked(true);
    }
    // Brought into the range of the field, so a stored direction of -10 would be entered as 350.
    if (exif.SmerPohleduVyplnen) eOtoceni->setText(UNI::KratkyTvarCisla(PohledKameryForm::NormujOtoceni(exif.SmerPohledu)));
    // A position can be computed only as an offset from a known point, so the drawing needs a GPS
    // position as well as the photo. Without a project this part is skipped.
    if (fProjekt && fProjekt->Vykres.JeGpsPoziceZadana() && exif.GpsPoziceVyplnena) {
        double x = 0, y = 0;
        // x and y receive the photo's offset in metres from the drawing's GPS position. When the
        // conversion reports failure, the coordinate fields keep their text; the observer's height
        // is not touched in either case.
        if (PosunWgs84NaMetry(x, y, fProjekt->Vykres.GpsPoziceSirka, fProjekt->Vykres.GpsPoziceDelka, exif.GpsSirka,
                              exif.GpsDelka)) {
            // A photo's GPS position is no finer than a metre: shown to the millimetre.
            eStredX->setText(UNI::TextDelky(x));
            eStredY->setText(UNI::TextDelky(y));
            UNI::ZobrazUpozorneni(QStringLiteral(
                "Pozice pohledu byla nastavena podle GPS souřadnic uložených v připojené fotografii."));
        }
    }
}

// --- the axonometric frame -------------------------------------------------------------------

TfrAxonometrieFrame::TfrAxonometrieFrame(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frAxonometrie"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);

    auto *gStred = new QGroupBox(QStringLiteral("Střed pohledu:"), this);
    auto *fStred = new QFormLayout(gStred);
    // One text serves both coordinates, since dragging in the plan sets them together.
    const QString tipStredu = QStringLiteral("Střed pozorování; lze jej zadat i tažením v půdoryse");
    eStredX = CisloPohleduKamery(gStred, "eStredX", tipStredu);
    eStredY = CisloPohleduKamery(gStred, "eStredY", tipStredu);
    fStred->addRow(QStringLiteral("Souřadnice &X:"), eStredX);
    fStred->addRow(QStringLiteral("Souřadnice &Y:"), eStredY);
    l->addWidget(gStred);

    auto *gSmer = new QGroupBox(QStringLiteral("Směr pohledu:"), this);
    auto *fSmer = new QFormLayout(gSmer);
    eOtoceni = CisloPohleduKamery(gSmer, "eOtoceni");
    eNadhled = CisloPohleduKamery(gSmer, "eNadhled",
                                  QStringLiteral("Zadejte 0° pro vodorovný pohled, 90° pro pohled shora, nebo jakoukoli "
                                                 "hodnotu mezi pro šikmý pohled"));
    fSmer->addRow(QStringLiteral("O&točení (0° - 360°):"), eOtoceni);
    fSmer->addRow(QStringLiteral("&Nadhled (0° - 90°):"), eNadhled);
    l->addWidget(gSmer);

    auto *gMeritko = new QGroupBox(QStringLiteral("Měřítko:"), this);
    auto *fMeritko = new QFormLayout(gMeritko);
    eMeritko = CisloPohleduKamery(gMeritko, "eMeritko",
                                  QStringLiteral("Zadejte měřítko zobrazení (mezi 1 : 10 a 1 : 100000)"));
    fMeritko->addRow(QStringLiteral("&Měřítko 1 : xxx:"), eMeritko);
    l->addWidget(gMeritko);

    auto *gRez = new QGroupBox(QStringLiteral("Řez:"), this);
    auto *fRez = new QFormLayout(gRez);
    // The only check box of this frame, and so the only one that SetPocet and BezRezu have to
    // handle.
    eRezZapnout = Pojmenuj(new QCheckBox(QStringLiteral("Z&apnout řez"), gRez), "eRezZapnout");
    fRez->addRow(eRezZapnout);
    fRez->addRow(new QLabel(QStringLiteral("(není-li zapnut, budou zobrazeny všechny prvky)"), gRez));
    eRezX1 = CisloPohleduKamery(gRez, "eRezX1");
    eRezY1 = CisloPohleduKamery(gRez, "eRezY1");
    eRezX2 = CisloPohleduKamery(gRez, "eRezX2");
    eRezY2 = CisloPohleduKamery(gRez, "eRezY2");
    fRez->addRow(new QLabel(QStringLiteral("Souřadnice 1. bodu řezu:"), gRez));
    fRez->addRow(QStringLiteral("X:"), eRezX1);
    fRez->addRow(QStringLiteral("Y:"), eRezY1);
    fRez->addRow(new QLabel(QStringLiteral("Souřadnice 2. bodu řezu:"), gRez));
    fRez->addRow(QStringLiteral("X:"), eRezX2);
    fRez->addRow(QStringLiteral("Y:"), eRezY2);
    eRezDelka = CisloPohleduKamery(gRez, "eRezDelka",
                                   QStringLiteral("Délka čar, které značí řez v půdoryse. Zadáte-li 0, budou oba body "
                                                  "spojeny čarou po celé délce."));
    fRez->addRow(QStringLiteral("Délka čar v &půdoryse:"), eRezDelka);
    l->addWidget(gRez);
    // As in the perspective frame, the mixed state stays off until SetPocet learns of several
    // views.
    eRezZapnout->setTristate(false);
}

void TfrAxonometrieFrame::SetPocet(int pocet) { UNI::NastavAllowGrayed({eRezZapnout}, pocet > 1); }

// Fills the fields with what a and b share and blanks those that differ. Each coordinate of the
// section is compared on its own, so one field of a point may be blank while the other shows a
// number.
void TfrAxonometrieFrame::Nastav(const tParAxonometrie0Obj &a, const tParAxonometrie0Obj &b) {
    SpolecneCisloKamery(eStredX, a.StredX, b.StredX);
    SpolecneCisloKamery(eStredY, a.StredY, b.StredY);
    SpolecneCisloKamery(eOtoceni, a.Otoceni, b.Otoceni);
    SpolecneCisloKamery(eNadhled, a.fNadhled, b.fNadhled);
    SpolecneCisloKamery(eMeritko, a.fMeritko, b.fMeritko);
    UNI::SpolecnaHodnotaCheckBox(eRezZapnout, a.RezZapnout, b.RezZapnout);
    SpolecneCisloKamery(eRezX1, a.Rez[0].xx, b.Rez[0].xx);
    SpolecneCisloKamery(eRezY1, a.Rez[0].yy, b.Rez[0].yy);
    SpolecneCisloKamery(eRezX2, a.Rez[1].xx, b.Rez[1].xx);
    SpolecneCisloKamery(eRezY2, a.Rez[1].yy, b.Rez[1].yy);
    SpolecneCisloKamery(eRezDelka, a.RezDelka, b.RezDelka);
}

// Reads the frame into values and flags in the same two stages as DejHodnotyObj: all numbers
// first, then the assignments. A wrong number in the last field therefore raises before Ax or AxEx
// has changed.
void TfrAxonometrieFrame::DejHodnoty(tParAxonometrie0Obj &Ax, tParAxonometrie0Ex &AxEx) {
    const auto x = CisloKamery(eStredX), y = CisloKamery(eStredY), otoceni = CisloKamery(eOtoceni);
    const auto nadhled = CisloKamery(eNadhled), meritko = CisloKamery(eMeritko);
    const auto x1 = CisloKamery(eRezX1), y1 = CisloKamery(eRezY1), x2 = CisloKamery(eRezX2), y2 = CisloKamery(eRezY2);
    const auto delka = CisloKamery(eRezDelka);
    AxEx = {};
    if ((AxEx.StredX = x.has_value())) Ax.StredX = *x;
    if ((AxEx.StredY = y.has_value())) Ax.StredY = *y;
    if ((AxEx.Otoceni = otoceni.has_value())) Ax.Otoceni = PohledKameryForm::NormujOtoceni(*otoceni);
    if ((AxEx.Nadhled = nadhled.has_value())) Ax.SetNadhled(*nadhled);
    if ((AxEx.Meritko = meritko.has_value())) Ax.SetMeritko(*meritko);
    if ((AxEx.RezX1 = x1.has_value())) Ax.Rez[0].xx = *x1;
    if ((AxEx.RezY1 = y1.has_value())) Ax.Rez[0].yy = *y1;
    if ((AxEx.RezX2 = x2.has_value())) Ax.Rez[1].xx = *x2;
    if ((AxEx.RezY2 = y2.has_value())) Ax.Rez[1].yy = *y2;
    if ((AxEx.RezDelka = delka.has_value())) Ax.RezDelka = *delka;
    // A mixed box leaves the flag false, and each view keeps its own section switch.
    if ((AxEx.RezZapnout = MaHodnotuKamery(eRezZapnout))) Ax.RezZapnout = eRezZapnout->isChecked();
}

// Turns the section off and locks its controls, for use where no section can be shown. Disabled
// fields are still read by DejHodnoty, which does not look at whether a widget is enabled.
void TfrAxonometrieFrame::BezRezu() {
    // With the third state gone, the box can only mean on or off, so the switch will count as
    // having a value.
    eRezZapnout->setTristate(false);
    eRezZapnout->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{eRezZapnout, eRezX1, eRezY1, eRezX2, eRezY2, eRezDelka})
        w->setEnabled(false);
}

// --- the dialogs -----------------------------------------------------------------------------

namespace {

QLineEdit *JmenoPohledu(QWidget *rodic, QFormLayout *f) {
    auto *e = Pojmenuj(new QLineEdit(rodic), "eJmeno");
    f->addRow(QStringLiteral("&Jméno pohledu:"), e);
    return e;
}

QLineEdit *DelkaSipkyPohledu(QWidget *rodic, QFormLayout *f, const QString &napoveda) {
    auto *e = Pojmenuj(new QLineEdit(rodic), "eDelkaSipky");
    e->setToolTip(napoveda);
    f->addRow(QStringLiteral("&Délka šipky:"), e);
    return e;
}

// The views of the selection of one class.
template <class T> std::vector<T *> PohledyVyberu(tVyber *v) {
    // Keeps the order of the selection, so p[0] in the callers is the first selected view of this
    // class. The pointers are borrowed from the selection and must not be deleted.
    std::vector<T *> r;
    // A missing selection gives an empty list, which makes the callers return early.
    if (!v) return r;
    for (int i = 0; i < v->Count(); ++i)
        if (auto *p = dynamic_cast<T *>(v->GetItem(i))) r.push_back(p);
    return r;
}

// The name and arrow length of the first view against the first that differs.
template <class T> void JmenoADelkaPohledu(const std::vector<T *> &p, QLineEdit *eJmeno, QLineEdit *eDelka) {
    // Reads p[0] without a check, so the list must not be empty; both callers return before this
    // when it is.
    QString j2 = p[0]->Jmeno;
    double d2 = p[0]->DelkaSipky;
    for (size_t i = 1; i < p.size(); ++i) {
        // A later difference replaces an earlier one, but a view equal to the first changes
        // nothing. The names A, B, A leave B here, and the field is blanked.
        if (p[i]->Jmeno != p[0]->Jmeno) j2 = p[i]->Jmeno;
        if (p[i]->DelkaSipky != p[0]->DelkaSipky) d2 = p[i]->DelkaSipky;
    }
    eJmeno->setText(j2 == p[0]->Jmeno ? p[0]->Jmeno : QString());
    UNI::SpolecneCisloEdit(eDelka, p[0]->DelkaSipky, d2);
}

// Into b every field of each further view that differs from the first view's.
template <class P, class F> void SlucPoleKamery(P &b, const P &prvni, const P &dalsi, F pole) {
    // A value equal to the first view's never overwrites b, so a difference once found is kept.
    // With 5, 7 and 5, b starts at 7 from the second view and stays 7, which blanks the field;
    // with 5, 5 and 9 it changes from 5 to 9.
    if (!(pole(dalsi) == pole(prvni))) pole(b) = pole(dalsi);
}

// Merges one further view d into b, field by field, with a as the first view. A field shown by the
// frame but left out here would look common even if only the third or a later view differs.
void SlucPerspektivu(tParPerspektiva0Obj &b, const tParPerspektiva0Obj &a, const tParPerspektiva0Obj &d) {
    // The generic lambda accepts both the const views and the writable b, and its reference result
    // is what makes the assignment into b possible.
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.StredX; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.StredY; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.StredZ; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.VyskaDleTerenu; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Otoceni; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.fSklonPohledu; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.fHorizont; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.fZornyUhel; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Rezim; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.MlhaObj->Zapnuta; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.MlhaObj->Hustota; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.MlhaObj->BarvaBgra; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Fotografie->Zapnuta; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Fotografie->Soubor; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Fotografie->ZornyUhel; });
}

// The axonometric counterpart: the list has to match the fields that TfrAxonometrieFrame::Nastav
// compares.
void SlucAxonometrii(tParAxonometrie0Obj &b, const tParAxonometrie0Obj &a, const tParAxonometrie0Obj &d) {
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.StredX; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.StredY; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Otoceni; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.fNadhled; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.fMeritko; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.RezZapnout; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Rez[0].xx; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Rez[0].yy; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Rez[1].xx; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.Rez[1].yy; });
    SlucPoleKamery(b, a, d, [](auto &p) -> auto & { return p.RezDelka; });
}

// The dialog's change notice reaches every view also when writing fails.
struct tOznameniKamery {
    // Borrowed pointer: the dialog must outlive this object, which holds for a local variable in
    // its own method.
    TVecForm *f;
    ~tOznameniKamery() { f->Zmenil(); }
};

} // namespace

TPohledPerspektivaForm::TPohledPerspektivaForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Pohled v perspektivě"), 222);
    auto *f = new QFormLayout;
    eJmeno = JmenoPohledu(Obsah, f);
    eDelkaSipky = DelkaSipkyPohledu(
        Obsah, f, QStringLiteral("Délka šipky, znázorňující pohled v půdoryse (nemá žádný vliv na 3D zobrazení)"));
    l->addLayout(f);
    Frame = new TfrPerspektivaFrame(Obsah);
    l->addWidget(Frame);
}

// Loads the selected perspective views into the frame. Elements of other classes are passed over,
// and if no view remains the fields stay as the constructor left them.
void TPohledPerspektivaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const auto p = PohledyVyberu<tPohledPerspektiva>(av);
    if (p.empty()) return;
    tParPerspektiva0Obj a, b;
    a.Assign(p[0]->DataPohledu.get());
    // A single view is compared with itself, so all its values show. With more, b starts from the
    // second view, which is why the merge below begins at index 2.
    b.Assign((p.size() > 1 ? p[1] : p[0])->DataPohledu.get());
    for (size_t i = 2; i < p.size(); ++i) SlucPerspektivu(b, a, *p[i]->DataPohledu);
    JmenoADelkaPohledu(p, eJmeno, eDelkaSipky);
    Frame->SetPocet(int(p.size()));
    Frame->Nastav(a, b, ProjektDialogu());
}

// Edits one parameter object instead of selected elements. Parametry must not be null and has to
// stay alive until OK, because OKClick writes straight into it. Setting Per is what switches
// OKClick to that branch.
void TPohledPerspektivaForm::Nastav2(tParPerspektiva0Obj *Parametry, tProjekt *projekt) {
    Per = Parametry;
    Frame->SetPocet(1);
    Frame->Nastav(*Parametry, *Parametry, projekt);
    eJmeno->setText(QStringLiteral("Pohled v perspektivě"));
    // The name and the arrow length belong to a view element, which is absent here, so both fields
    // are locked and OKClick returns before reading them.
    eJmeno->setEnabled(false);
    eDelkaSipky->setEnabled(false);
}

void TPohledPerspektivaForm::OKClick() {
    tParPerspektiva0Obj hodnoty;
    tParPerspektiva0Ex ex;
    // Raises on a wrong number, and at this point no target has been changed and the dialog is
    // still open.
    Frame->DejHodnotyObj(hodnoty, ex);
    // Set by Nastav2: the values go directly into the caller's object, and the element path below
    // is left out.
    if (Per) {
        ex.Zapis(hodnoty, *Per);
        done(ModalniVysledek::mrOk);
        return;
    }
    // Read ahead of the writing, so a wrong arrow length also stops OK before any view changes.
    const auto delka = CisloKamery(eDelkaSipky);
    // A name that is empty after trimming, as shown for views with different names, leaves every
    // view its own.
    const QString jmeno = eJmeno->text().trimmed();
    tProjekt *projekt = ProjektDialogu();
    // Created only after all fields have been read, so a rejected entry sends no change notice.
    // From here on, leaving the method by return or by exception sends it.
    tOznameniKamery oznameni{this};
    // Takes two callables: one makes a new view for the project, the other writes the dialog's
    // values into a single object.
    ZapisDoVsech([projekt] { return std::make_unique<tPohledPerspektiva>(projekt); },
                 [&](tObjektHT *o) {
                     // Objects of another class are left unchanged, in line with Nastav, which did
                     // not load them either.
                     auto *p = dynamic_cast<tPohledPerspektiva *>(o);
                     if (!p) return;
                     if (!jmeno.isEmpty()) p->Jmeno = jmeno;
                     if (delka) p->DelkaSipky = *delka;
                     ex.Zapis(hodnoty, *p->DataPohledu);
                 });
    done(ModalniVysledek::mrOk);
}

void TPohledPerspektivaForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    // After Nastav2 the name field is disabled and cannot take the focus, so the first coordinate
    // gets it instead.
    QLineEdit *prvni = eJmeno->isEnabled() ? eJmeno : Frame->eStredX;
    prvni->setFocus();
    // With the text selected, typing replaces the old entry at once.
    prvni->selectAll();
}

TPohledAxonometrieForm::TPohledAxonometrieForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Pohled v axonometrii"), 221);
    auto *f = new QFormLayout;
    eJmeno = JmenoPohledu(Obsah, f);
    eDelkaSipky = DelkaSipkyPohledu(
        Obsah, f, QStringLiteral("Délka šipky, znázorňující pohled v půdoryse (nemá vliv na 3D zobrazení)"));
    l->addLayout(f);
    Frame = new TfrAxonometrieFrame(Obsah);
    l->addWidget(Frame);
}

// Follows the same steps as the perspective dialog: the first view goes into a, all further ones
// are merged into b, and the frame shows where the two agree.
void TPohledAxonometrieForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const auto p = PohledyVyberu<tPohledAxonometrie>(av);
    if (p.empty()) return;
    tParAxonometrie0Obj a, b;
    a.Assign(p[0]->DataPohledu.get());
    // For one view b equals a; for two it is simply the second, and the loop below does nothing.
    b.Assign((p.size() > 1 ? p[1] : p[0])->DataPohledu.get());
    for (size_t i = 2; i < p.size(); ++i) SlucAxonometrii(b, a, *p[i]->DataPohledu);
    JmenoADelkaPohledu(p, eJmeno, eDelkaSipky);
    Frame->SetPocet(int(p.size()));
    Frame->Nastav(a, b);
}

// Edits one parameter object directly, which must be non-null and outlive the dialog's OK. Ax
// selects the matching branch in OKClick.
void TPohledAxonometrieForm::Nastav2(tParAxonometrie0Obj *Parametry) {
    Ax = Parametry;
    Frame->SetPocet(1);
    Frame->Nastav(*Parametry, *Parametry);
    // Has to follow Frame->Nastav, which sets the section box from the parameters and would undo
    // the switch-off.
    Frame->BezRezu();
    eJmeno->setText(QStringLiteral("Pohled v axonometrii"));
    eJmeno->setEnabled(false);
    eDelkaSipky->setEnabled(false);
}

// Reads the frame first, then writes either into the object from Nastav2 or into the selected
// views.
void TPohledAxonometrieForm::OKClick() {
    tParAxonometrie0Obj hodnoty;
    tParAxonometrie0Ex ex;
    Frame->DejHodnoty(hodnoty, ex);
    if (Ax) {
        // A 3D window shows no section: the switch is written as off whatever it held.
        hodnoty.RezZapnout = false;
        // The flag is needed as well as the value, because Zapis skips a switch whose flag is
        // false and the target would keep its section on.
        ex.RezZapnout = true;
        ex.Zapis(hodnoty, *Ax);
        done(ModalniVysledek::mrOk);
        return;
    }
    // Read before the notice object and the writing, so a wrong length leaves all views as they
    // were.
    const auto delka = CisloKamery(eDelkaSipky);
    const QString jmeno = eJmeno->text().trimmed();
    tProjekt *projekt = ProjektDialogu();
    tOznameniKamery oznameni{this};
    ZapisDoVsech([projekt] { return std::make_unique<tPohledAxonometrie>(projekt); },
                 [&](tObjektHT *o) {
                     auto *p = dynamic_cast<tPohledAxonometrie *>(o);
                     if (!p) return;
                     // The stored centre was computed with the elevation in force before.
                     p->u1 = p->DataPohledu->fNadhled;
                     if (!jmeno.isEmpty()) p->Jmeno = jmeno;
                     if (delka) p->DelkaSipky = *delka;
                     // Must come after the line that saves fNadhled, because Zapis may replace
                     // that elevation through SetNadhled and the old value would be lost.
                     ex.Zapis(hodnoty, *p->DataPohledu);
                 });
    done(ModalniVysledek::mrOk);
}

void TPohledAxonometrieForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    // The name field is disabled after Nastav2, so the focus goes to the X coordinate in that
    // case.
    QLineEdit *prvni = eJmeno->isEnabled() ? eJmeno : Frame->eStredX;
    prvni->setFocus();
    prvni->selectAll();
}
