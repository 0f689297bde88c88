/*
 * Lets the user choose one picture from a file or the clipboard and set how it is stored, working
 * on a private copy, fObrazek. Nastav fills that copy and ZiskejNastaveni hands it back, so the
 * owner's picture stays unchanged in between. Changes of the source go into fObrazek first, then
 * NactiOvladani reloads the controls from it and ObnovStavy decides which are enabled, and PoZmene
 * tells the owner last. A pasted picture is held as raster data, and while one is present the
 * controls that concern a file are switched off. Refreshing from the file is only noted in a flag,
 * which the owner has to act on.
 */
#include "dialogs/features/ui/ObrazekFrame.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "canvas/obrazky/MetafileUtil.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/SouboroveDialogy.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"

using PomuckyFormulare::Pojmenuj;

namespace {

// The clipboard formats an enhanced metafile comes in.
const char *const kFormatyEmfOF[] = {"image/emf", "image/x-emf"};

// Returns the data of the first listed format the clipboard offers, even if they are empty. Empty
// bytes also stand for "no metafile", so callers need only one test.
QByteArray EmfZeSchrankyOF(const QMimeData *data) {
    if (!data) return {};
    for (const char *f : kFormatyEmfOF)
        if (data->hasFormat(QLatin1String(f))) return data->data(QLatin1String(f));
    return {};
}

// Empty bytes mean the encoding failed; callers must check for that before they touch the working
// copy.
QByteArray PngOF(const QImage &img) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "PNG")) return {};
    return b;
}

} // namespace

TfrObrazekFrame::TfrObrazekFrame(const QString &titulek, QWidget *parent) : QGroupBox(titulek, parent) {
    auto *g = new QGridLayout(this);
    eSoubor = Pojmenuj(new QLineEdit(this), "eSoubor");
    eSouborVlozeny = Pojmenuj(new QLineEdit(QStringLiteral("(vložený)"), this), "eSouborVlozeny");
    eSouborVlozeny->setReadOnly(true);
    aOtevrit = Pojmenuj(new QPushButton(QStringLiteral("Otevřít &soubor s obrázkem"), this), "aOtevrit");
    aVlozit = Pojmenuj(new QPushButton(QStringLiteral("Vlo&žit"), this), "aVlozit");
    aVlozit->setToolTip(QStringLiteral("Vložit obrázek ze schránky"));
    aAktualizovat = Pojmenuj(new QPushButton(QStringLiteral("&Aktualizovat obrázek"), this), "aAktualizovat");
    aAktualizovat->setToolTip(QStringLiteral("Znovu načíst obrázek ze souboru"));
    eUlozit = Pojmenuj(new QCheckBox(QStringLiteral("&Uložit do projektu"), this), "eUlozit");
    eUlozit->setToolTip(QStringLiteral(
        "Pokud obrázek uložíte do projektu, může velmi výrazně vzrůst velikost projektu, ale nemusíte pak distribuovat "
        "obrázek spolu s projektem"));
    eAktualizovatPriOtevreni =
        Pojmenuj(new QCheckBox(QStringLiteral("Aktualizovat při ot&evření"), this), "eAktualizovatPriOtevreni");
    eAktualizovatPriOtevreni->setToolTip(QStringLiteral(
        "Zapněte, pokud se při otevření projektu má program pokusit získat aktuální verzi obrázku ze souboru (jinak se "
        "použije kopie uložená v projektu)"));
    eDodrzetProporce = Pojmenuj(new QCheckBox(QStringLiteral("&Dodržet proporce"), this), "eDodrzetProporce");

    // The file beside its label: a row less keeps the dialogs that hold the frame within a
    // screen 800 pixels tall.
    g->addWidget(new QLabel(QStringLiteral("Načíst ze souboru:"), this), 0, 0);
    // Shares its grid cell with eSouborVlozeny in the next line. NactiOvladani shows exactly one
    // of the two, so they never overlap.
    g->addWidget(eSoubor, 0, 1, 1, 2);
    g->addWidget(eSouborVlozeny, 0, 1, 1, 2);
    g->addWidget(aOtevrit, 1, 0);
    g->addWidget(aVlozit, 1, 1);
    g->addWidget(aAktualizovat, 1, 2);
    g->addWidget(eUlozit, 2, 0);
    g->addWidget(eAktualizovatPriOtevreni, 2, 1);
    g->addWidget(eDodrzetProporce, 2, 2);

    // The signal also comes when the field merely loses the focus, so an unchanged path is
    // ignored; otherwise leaving the field would count as choosing a new picture.
    connect(eSoubor, &QLineEdit::editingFinished, this, [this] {
        if (fProgramove || eSoubor->isReadOnly()) return;
        const QString s = eSoubor->text().trimmed();
        if (s != fObrazek.Soubor()) OtevriSoubor(s);
    });
    // The dialog starts from the path now in the field, made absolute, or from an empty path when
    // there is none. Cancelling gives an empty name and changes nothing.
    connect(aOtevrit, &QPushButton::clicked, this, [this] {
        QString slozka;
        const QString puvodni = eSoubor->text().trimmed();
        if (!puvodni.isEmpty()) slozka = QFileInfo(puvodni).absoluteFilePath();
        const QString s = tSouborovyDialog::Otevrit(
            this, QStringLiteral("Otevření obrázku"), slozka,
            QStringLiteral("Obrázky ve všech podporovaných formátech (*.jpg *.jpeg *.webp *.png *.bmp);;Obrázky ve "
                           "formátu JPG (*.jpg *.jpeg);;Obrázky ve formátu WEBP (*.webp);;Obrázky ve formátu PNG "
                           "(*.png);;Obrázky ve formátu BMP (*.bmp)"));
        if (s.isEmpty()) return;
        OtevriSoubor(s);
        eSoubor->setFocus();
    });
    connect(aVlozit, &QPushButton::clicked, this, [this] { Vloz(); });
    // Something copied while the dialog is open can be pasted at once.
    if (QClipboard *schranka = QGuiApplication::clipboard())
        connect(schranka, &QClipboard::dataChanged, this, [this, schranka] {
            aVlozit->setEnabled(fIsEnabled && LzeVlozit(schranka->mimeData()));
        });
    // Nothing is loaded here. The flag is set for the owner, and setting it also disables this
    // button, so the message appears once per request.
    connect(aAktualizovat, &QPushButton::clicked, this, [this] {
        SetAktualizovatPriZavreni(true);
        UNI::ZobrazUpozorneni(QStringLiteral("Obrázek bude aktualizován po potvrzení změn."));
    });
    connect(eUlozit, &QCheckBox::clicked, this, [this](bool zapnuto) {
        if (fProgramove) return;
        // A refused change (no file to keep, pasted data) shows at once, with the reason when
        // it is the file.
        fObrazek.NastavUlozitDoProjektu(zapnuto);
        // Reloads the box from the picture, which may have refused the change. If the user ticks
        // it and the picture still reports false, the tick disappears here and the warning below
        // follows, unless the picture was pasted.
        NactiOvladani();
        if (fObrazek.UlozitDoProjektu() == zapnuto || fObrazek.TypVlozenehoObrazku() != tvoZadny) return;
        const QString soubor = QDir::toNativeSeparators(fObrazek.Soubor());
        UNI::ZobrazUpozorneni(
            zapnuto ? QStringLiteral("Soubor s obrázkem \"%1\" nelze načíst, obrázek proto nelze uložit do projektu.")
                          .arg(soubor)
                    : QStringLiteral("Soubor s obrázkem \"%1\" nelze načíst: obrázek je k dispozici jen v projektu, "
                                     "a proto v něm zůstane uložen.")
                          .arg(soubor));
    });
    connect(eAktualizovatPriOtevreni, &QCheckBox::clicked, this, [this](bool zapnuto) {
        if (!fProgramove) fObrazek.AktualizovatPriOtevreni = zapnuto;
    });
    // The owner is told here too, not only after a new picture.
    connect(eDodrzetProporce, &QCheckBox::clicked, this, [this](bool zapnuto) {
        if (!fProgramove) fObrazek.DodrzetProporce = zapnuto;
        if (!fProgramove && PoZmene) PoZmene();
    });
    // The paste button follows the clipboard.
    fSchranka = new QTimer(this);
    // Each tick runs the whole of ObnovStavy, not just the paste button. An enabled state set on
    // these controls from outside is therefore overwritten within about 150 ms; use Enable
    // instead.
    fSchranka->setInterval(150);
    connect(fSchranka, &QTimer::timeout, this, [this] { ObnovStavy(); });
    fSchranka->start();
    NactiOvladani();
}

// Does not call PoZmene, since the owner itself supplies the picture. The refresh flag stays as it
// was.
void TfrObrazekFrame::Nastav(const tVlozenyObrazek &obrazek) {
    fObrazek.Assign(obrazek);
    NactiOvladani();
}

void TfrObrazekFrame::ZiskejNastaveni(tVlozenyObrazek &cil) const { cil.Assign(fObrazek); }

// Kept in a field of its own because ObnovStavy combines it with the other conditions each time it
// runs.
void TfrObrazekFrame::Enable(bool povolit) {
    fIsEnabled = povolit;
    ObnovStavy();
}

// Limits both the paste button and VlozData. Until this is called, bitmaps are accepted and
// metafiles are not.
void TfrObrazekFrame::NastavFormaty(bool metafile, bool bitmapa) {
    fSmiMetafile = metafile;
    fSmiBitmapu = bitmapa;
    ObnovStavy();
}

void TfrObrazekFrame::SetAktualizovatPriZavreni(bool aktualizovat) {
    fAktualizovatPriZavreni = aktualizovat;
    ObnovStavy();
}

// The flag keeps the handlers from taking these changes for the user's. Hiding eSoubor while it
// has the focus can make it report that editing finished, with the old path still in it, and that
// would replace a picture just pasted.
void TfrObrazekFrame::NactiOvladani() {
    fProgramove = true;
    const bool vlozeny = fObrazek.TypVlozenehoObrazku() != tvoZadny;
    eSoubor->setVisible(!vlozeny);
    eSouborVlozeny->setVisible(vlozeny);
    eSoubor->setText(fObrazek.Soubor());
    eUlozit->setChecked(fObrazek.UlozitDoProjektu());
    eAktualizovatPriOtevreni->setChecked(fObrazek.AktualizovatPriOtevreni);
    eDodrzetProporce->setChecked(fObrazek.DodrzetProporce);
    fProgramove = false;
    // Comes last because it reads the tick of eUlozit set above.
    ObnovStavy();
}

// A quick test for the button: the bitmap is not decoded and the metafile is not drawn. A true
// result therefore does not promise that VlozData will succeed.
bool TfrObrazekFrame::LzeVlozit(const QMimeData *data) const {
    if (!data) return false;
    return (fSmiMetafile && !EmfZeSchrankyOF(data).isEmpty()) || (fSmiBitmapu && data->hasImage());
}

// With a pasted picture there is no file to follow, so the path, both refresh controls and the
// storing choice are off, while opening, pasting and proportions stay available. Refreshing on
// opening also needs storing to be on.
void TfrObrazekFrame::ObnovStavy() {
    const bool z = fIsEnabled;
    const bool zadny = fObrazek.TypVlozenehoObrazku() == tvoZadny;
    setEnabled(z);
    aAktualizovat->setEnabled(z && !fAktualizovatPriZavreni && zadny);
    eAktualizovatPriOtevreni->setEnabled(z && eUlozit->isChecked() && zadny);
    eUlozit->setEnabled(z && zadny);
    eSoubor->setEnabled(z && zadny);
    eDodrzetProporce->setEnabled(z);
    aOtevrit->setEnabled(z);
    const QClipboard *schranka = QGuiApplication::clipboard();
    aVlozit->setEnabled(z && schranka && LzeVlozit(schranka->mimeData()));
}

// PoZmene runs last, so the owner's callback already finds the new file in Obrazek() and in the
// controls.
void TfrObrazekFrame::OtevriSoubor(const QString &soubor) {
    fObrazek.NastavSoubor(soubor);
    NactiOvladani();
    if (PoZmene) PoZmene();
}

// The common end of the paste paths, called once the data and the native size are set. It sets the
// flag directly because NactiOvladani ends with ObnovStavy, which disables the refresh button.
void TfrObrazekFrame::PoVlozeni() {
    fAktualizovatPriZavreni = true;
    NactiOvladani();
    if (PoZmene) PoZmene();
}

// Takes the height before the width, whereas NastavPuvodniRozmery takes the width first. If the
// image cannot be encoded, nothing changes and PoZmene is not called.
void TfrObrazekFrame::VlozGraphic(const QImage &obrazek, double vyskaMm, double sirkaMm) {
    const QByteArray png = PngOF(obrazek);
    if (png.isEmpty()) return;
    fObrazek.NastavRawData(tvoRastr, png);
    // Sizes are kept in hundredths of a millimetre: 210 mm becomes 21000. Rounding matters because
    // 0.29 * 100 falls just below 29 in floating point and would be cut to 28.
    fObrazek.NastavPuvodniRozmery(int32_t(std::lround(sirkaMm * 100)), int32_t(std::lround(vyskaMm * 100)));
    PoVlozeni();
}

// Tries the metafile first and falls back to the bitmap. The working copy is changed only after a
// complete PNG or raster is ready, so each return of false leaves the previous picture in place.
bool TfrObrazekFrame::VlozData(const QMimeData *data) {
    if (!fIsEnabled || !data) return false;
    const tPresypaciHodiny hodiny;
    const QByteArray emf = fSmiMetafile ? EmfZeSchrankyOF(data) : QByteArray();
    bool metafileNelze = false;
    if (!emf.isEmpty()) {
        // Rendered once here: the project keeps the raster, never the metafile.
        MetafileUtil::tHlavickaEmf h;
        QByteArray rastr;
        // An unreadable header leaves the raster empty, and so ends in the same fallback as a
        // failed drawing.
        if (MetafileUtil::PrectiHlavicku(emf, h)) {
            int w = 0, v = 0;
            // The pixel size follows from the header, the resolution and the largest side. At 600
            // dpi, 100 mm is about 2362 pixels, and 10000 pixels correspond to about 423 mm.
            MetafileUtil::VelikostMetafilePx(h, kMetafileDpi, kMetafileNejvetsiStrana, w, v);
            rastr = MetafileUtil::MensiKodovani(MetafileUtil::MetafileNaBitmapu(emf, w, v));
        }
        if (!rastr.isEmpty()) {
            fObrazek.NastavRawData(tvoRastr, rastr);
            fObrazek.NastavPuvodniRozmery(h.SirkaMm100, h.VyskaMm100);
            PoVlozeni();
            return true;
        }
        // A metafile that cannot be drawn: the bitmap the clipboard offers beside it, if any,
        // and the user told either way.
        metafileNelze = true;
    }
    // The image is decoded already here, since a clipboard can announce an image and still deliver
    // a null one. The message below must know which outcome it is to report.
    const bool bitmapa = fSmiBitmapu && data->hasImage() && !qvariant_cast<QImage>(data->imageData()).isNull();
    if (metafileNelze)
        UNI::ZobrazUpozorneni(bitmapa ? QStringLiteral("Vektorový obrázek (metasoubor) ze schránky se nepodařilo vykreslit, "
                                                       "proto byl vložen jeho rastrový obrázek.")
                                      : QStringLiteral("Vektorový obrázek (metasoubor) ze schránky se nepodařilo vykreslit, "
                                                       "obrázek nebyl vložen."));
    if (!bitmapa) return false;
    QImage img = qvariant_cast<QImage>(data->imageData());
    if (img.isNull()) return false;
    // Colours as 24 bits; a one-bit picture keeps its form.
    if (img.depth() != 1) img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    const QByteArray png = PngOF(img);
    if (png.isEmpty()) return false;
    fObrazek.NastavRawData(tvoRastr, png);
    // The clipboard bitmap brings no size in millimetres that is used here, so zeros replace the
    // native size left by an earlier picture.
    fObrazek.NastavPuvodniRozmery(0, 0);
    PoVlozeni();
    return true;
}

// Without a clipboard the result is false, the same as when it holds nothing usable.
bool TfrObrazekFrame::Vloz() {
    const QClipboard *schranka = QGuiApplication::clipboard();
    return schranka && VlozData(schranka->mimeData());
}
