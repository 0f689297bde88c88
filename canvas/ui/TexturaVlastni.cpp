/*
 * Runs the dialog that adds a user's texture from a picture file or edits an existing one, beside
 * a preview that can be dragged. For a new texture showEvent queues the file choice, and
 * VyberObrazek loads the picture into fObr, which the height computation, the preview and OKClick
 * share. The height is not typed but follows from the width and the proportions. OKClick
 * validates, saves the picture into the user texture folder, looks for a duplicate by the file's
 * hash and only then fills in the definition. The functions at the end build the file dialog's
 * filters from the supported formats.
 */
#include "canvas/ui/TexturaVlastni.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "canvas/obrazky/Obrazek.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNIBajty.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/SouboroveDialogy.h"

namespace {

// Both limits are inclusive and apply to width and height alike. The warning in VyberObrazek
// spells the numbers out, so it must change with them.
constexpr int kNejmensiPx = 8;
constexpr int kNejvetsiPx = 8192;

QString TextChybyUmisteni() { return QStringLiteral("Umístění, název, kategorie i šířka musí být vyplněny."); }

// The name with the extension of the format item (0 ".bmp", 1 ".jpg").
QString SPriponou(const QString &jmeno, int format) {
    const QString pripona = format == 1 ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
    const int lomitko = int(jmeno.lastIndexOf(QLatin1Char('/')));
    const int tecka = int(jmeno.lastIndexOf(QLatin1Char('.')));
    // A dot counts only after the last slash. With format 1 "dlazba.png" becomes "dlazba.jpg";
    // with format 0 "a.b/dlazba" becomes "a.b/dlazba.bmp".
    const QString zaklad = tecka > lomitko ? jmeno.left(tecka) : jmeno;
    return zaklad + pripona;
}

}  // namespace

// A replaceable function, so the file can be chosen without showing this dialog. This default
// ignores the filter text it is given and takes FiltryDialogu instead; an empty result means that
// the user gave up.
std::function<QString(QWidget *, const QString &)> TTexturaVlastniForm::VyberSouboru = [](QWidget *rodic,
                                                                                           const QString &) {
    tSouborovyDialog d(rodic, QStringLiteral("Otevření obrázku"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setOption(QFileDialog::ReadOnly, false);
    d.setNameFilters(TexturaVlastni::FiltryDialogu());
    if (d.exec() != QDialog::Accepted || d.Soubor().isEmpty()) return QString();
    return d.Soubor();
};

TTexturaVlastniForm::TTexturaVlastniForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Vlastní textura"));
    setObjectName(QStringLiteral("TexturaVlastniForm"));
    auto *g = new QGridLayout();
    fHlavniLayout->addLayout(g);
    int r = 0;
    // Adds one labelled row and moves r on, so the rows appear in the order of the calls.
    const auto radek = [&](const QString &popisek, QWidget *prvek) {
        auto *l = new QLabel(popisek, pHlavni);
        l->setBuddy(prvek);
        g->addWidget(l, r, 0);
        g->addWidget(prvek, r, 1);
        ++r;
    };
    eSoubor = new QLineEdit(pHlavni);
    eSoubor->setObjectName(QStringLiteral("eSoubor"));
    eSoubor->setToolTip(QStringLiteral("Soubor, ve kterém bude textura uložena v datové složce programu"));
    radek(QStringLiteral("Umístění:"), eSoubor);
    eNazev = new QLineEdit(pHlavni);
    eNazev->setObjectName(QStringLiteral("eNazev"));
    eNazev->setToolTip(QStringLiteral("Název textury"));
    radek(QStringLiteral("Název:"), eNazev);
    eKategorie = new QComboBox(pHlavni);
    eKategorie->setObjectName(QStringLiteral("eKategorie"));
    eKategorie->setEditable(true);
    // A category typed by hand stays the current text and is not added to the list.
    eKategorie->setInsertPolicy(QComboBox::NoInsert);
    eKategorie->setToolTip(
        QStringLiteral("Kategorii vyberte ze seznamu již použitých kategorií, nebo napište ručně"));
    radek(QStringLiteral("Kategorie:"), eKategorie);
    eSirka = new QLineEdit(pHlavni);
    eSirka->setObjectName(QStringLiteral("eSirka"));
    eSirka->setToolTip(QStringLiteral("Zadejte, jaká je skutečná šířka (v metrech) jedné \"dlaždice\" textury"));
    radek(QStringLiteral("Šířka textury v metrech:"), eSirka);
    eVyska = new QLineEdit(pHlavni);
    eVyska->setObjectName(QStringLiteral("eVyska"));
    // The height is computed by PrepocitejVysku.
    eVyska->setReadOnly(true);
    eVyska->setToolTip(QStringLiteral("Skutečná výška (v metrech) jedné \"dlaždice\" textury"));
    radek(QStringLiteral("Výška textury v metrech:"), eVyska);
    eFormat = new QComboBox(pHlavni);
    eFormat->setObjectName(QStringLiteral("eFormat"));
    // The order matters: SPriponou and OKClick take index 1 for JPG and anything else for BMP.
    eFormat->addItems({QStringLiteral(".BMP (větší soubor, kvalitnější)"),
                       QStringLiteral(".JPG (menší soubor, ztrátová komprese)")});
    eFormat->setToolTip(QStringLiteral("Formát, ve kterém bude textura uložena"));
    radek(QStringLiteral("Uložit ve formátu:"), eFormat);
    eSouborPuvodni = new QLabel(pHlavni);
    eSouborPuvodni->setObjectName(QStringLiteral("eSouborPuvodni"));
    eSouborPuvodni->setTextInteractionFlags(Qt::TextSelectableByMouse);
    radek(QStringLiteral("Původní umístění:"), eSouborPuvodni);
    const auto cislo = [&](const QString &popisek, const char *jmeno) {
        auto *l = new QLabel(pHlavni);
        l->setObjectName(QLatin1String(jmeno));
        radek(popisek, l);
        return l;
    };
    ePuvodniSirka = cislo(QStringLiteral("Původní šířka [px]:"), "ePuvodniSirka");
    ePuvodniVyska = cislo(QStringLiteral("Původní výška [px]:"), "ePuvodniVyska");
    eNovaSirka = cislo(QStringLiteral("Nová šířka [px]:"), "eNovaSirka");
    eNovaVyska = cislo(QStringLiteral("Nová výška [px]:"), "eNovaVyska");
    pbNahled = new TTexturaVlastniNahled(this);
    pbNahled->setObjectName(QStringLiteral("pbNahled"));
    pbNahled->setMinimumSize(320, 240);
    // Here r is the number of rows, so the preview spans them all; it has to be added after the
    // last one.
    g->addWidget(pbNahled, 0, 2, r, 1);
    g->setColumnStretch(2, 1);

    // textChanged also fires when the code sets the text, not just on typing.
    connect(eSirka, &QLineEdit::textChanged, this, [this] { PrepocitejVysku(); });
    connect(eFormat, &QComboBox::currentIndexChanged, this, [this] { ZmenaFormatu(); });
    resize(760, 380);
}

TTexturaVlastniForm::~TTexturaVlastniForm() = default;

void TTexturaVlastniForm::Nastav(tDefiniceVlastniTextury *definice, bool novy) {
    fDefinice = definice;
    fNovy = novy;
    QStringList kategorie;
    VlastniTextury::GlobalniDefinice().DejKategorie(&kategorie);
    eKategorie->clear();
    eKategorie->addItems(kategorie);
    // Filling an empty combo box selects its first item; clearing the text makes the user choose a
    // category.
    eKategorie->setCurrentText(QString());
    // A new texture stops here: its picture comes from the file choice after the dialog is shown.
    if (!definice || novy) return;
    eSouborPuvodni->setText(QStringLiteral("-"));
    eSoubor->setText(definice->Soubor);
    eNazev->setText(definice->Nazev);
    eKategorie->setCurrentText(definice->Kategorie);
    if (definice->Soubor.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) {
        // This just displays the stored format, so the change handler is kept quiet.
        const QSignalBlocker b(eFormat);
        eFormat->setCurrentIndex(1);
    }
    // The picture as the definition holds it, from memory or from the user texture folder.
    if (std::unique_ptr<TMemoryStream> data = definice->DejNactenaDataObrazku())
        fObr = std::make_unique<tObrazek>(*data, false, false, 0, 255, false, 0);
    else
        fObr = std::make_unique<tObrazek>(VlastniTextury::SlozkaVlastnichTextur() + definice->Soubor, false, false,
                                          0, 255, false, 0);
    // The size of the picture first imported is not known for an existing texture; the labels for
    // the new size show the stored picture.
    ePuvodniSirka->setText(QStringLiteral("?"));
    ePuvodniVyska->setText(QStringLiteral("?"));
    eNovaSirka->setText(QString::number(fObr->Width()));
    eNovaVyska->setText(QString::number(fObr->Height()));
    UNI::ZobrazPresneCislo(eSirka, definice->SirkaM, false);
    // Called directly as well, because textChanged stays silent when the text does not differ.
    PrepocitejVysku();
    pbNahled->update();
}

void TTexturaVlastniForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluOkForm::showEvent(e);
    // The file name can be edited for a new texture only; an existing one keeps its file.
    eSoubor->setEnabled(fNovy);
    PrepocitejVysku();
    // Show events can repeat, and the flag makes the file choice come up only once.
    if (fNovy && !fVybiraniNaplanovano) {
        // The file is chosen once the dialog is on the screen; giving it up gives up the texture.
        fVybiraniNaplanovano = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Stays false also when VyberObrazek throws, so a failed load closes the dialog
                // just like giving up.
                bool ok = false;
                VzorForm::SpustSOsetrenim([&] { ok = VyberObrazek(); });
                if (!ok) done(ModalniVysledek::mrCancel);
            },
            Qt::QueuedConnection);
    }
}

// Returns true only with a loaded picture of an allowed size; on false the caller in showEvent
// cancels the whole dialog.
bool TTexturaVlastniForm::VyberObrazek() {
    const QString soubor = VyberSouboru(this, TexturaVlastni::FreeImageFilterList());
    if (soubor.isEmpty()) return false;
    eSouborPuvodni->setText(soubor);
    {
        tPresypaciHodiny hodiny;
        fObr = std::make_unique<tObrazek>(soubor, false, false, 0, 255, false, 0);
    }
    if (fObr->Chyba()) {
        UNI::ZobrazUpozorneni(fObr->ChybaText());
        fObr.reset();
        return false;
    }
    const int w = fObr->Width(), h = fObr->Height();
    ePuvodniSirka->setText(QString::number(w));
    ePuvodniVyska->setText(QString::number(h));
    eNovaSirka->setText(QString::number(w));
    eNovaVyska->setText(QString::number(h));
    // An empty picture is refused without a message.
    if (w <= 0 || h <= 0) return false;
    // Sides of 8 and 8192 pass, 7 and 8193 do not.
    if (w < kNejmensiPx || w > kNejvetsiPx || h < kNejmensiPx || h > kNejvetsiPx) {
        UNI::ZobrazUpozorneni(
            QStringLiteral("Šířka (%1) i výška (%2) textury v pixelech musí být v rozmezí od 8 do 8192.").arg(w).arg(h));
        return false;
    }
    // The name gets the extension of the format it will be saved in, not that of the chosen file:
    // with the BMP item selected, a chosen PNG is offered as .bmp.
    eSoubor->setText(SPriponou(VlastniTextury::VolneJmenoSouboru(soubor), eFormat->currentIndex()));
    eSoubor->selectAll();
    eSoubor->setFocus();
    PrepocitejVysku();
    pbNahled->update();
    return true;
}

void TTexturaVlastniForm::ZmenaFormatu() {
    if (!fNovy) return;  // an existing texture keeps its file
    const QString t = eSoubor->text();
    // An empty name stays empty; otherwise it would turn into a bare extension.
    if (!t.trimmed().isEmpty()) eSoubor->setText(SPriponou(t, eFormat->currentIndex()));
}

double TTexturaVlastniForm::PomerVysky() const {
    // Height divided by width: 600 x 300 pixels give 0.5. The cast keeps the division from being
    // done in whole numbers.
    if (fObr && fObr->JePlatny() && fObr->Width() > 0) return double(fObr->Height()) / fObr->Width();
    // An existing texture whose picture cannot be read now (its file gone from the folder)
    // keeps the proportions it was stored with: a new name or width must not make it square.
    if (!fNovy && fDefinice && fDefinice->SirkaM > 0 && fDefinice->VyskaM > 0)
        return fDefinice->VyskaM / fDefinice->SirkaM;
    // Zero means that the proportions are unknown; the callers test for it.
    return 0;
}

void TTexturaVlastniForm::PrepocitejVysku() {
    const double pomer = PomerVysky();
    if (pomer <= 0) {
        // With unknown proportions the field stays blank rather than showing a made-up height.
        eVyska->clear();
        return;
    }
    // This runs at every keystroke, so text that is not yet a number just blanks the height
    // instead of raising a message.
    try {
        const double sirka = UNI::TextNaDouble(eSirka->text().trimmed());
        // Seven significant digits are for display only; OKClick computes the height again from
        // the unrounded values. A width of 1.5 with the ratio 0.5 shows 0.75.
        eVyska->setText(QLocale().toString(sirka * pomer, 'g', 7));
    } catch (const ExHortana &) {
        eVyska->clear();
    }
}

void TTexturaVlastniForm::OKClick() {
    // Refusals below are thrown as ExHortana before done is reached, so the dialog stays open for
    // a correction.
    if (!fDefinice) return;
    const QString soubor = eSoubor->text().trimmed();
    const QString nazev = eNazev->text().trimmed();
    const QString kategorie = eKategorie->currentText().trimmed();
    if (soubor.isEmpty() || nazev.isEmpty() || kategorie.isEmpty() || eSirka->text().trimmed().isEmpty())
        throw ExHortana(TextChybyUmisteni());
    // Every number is read before a file is written or the definition touched.
    const double sirka = std::max(0.01, UNI::NactiDesetinneCislo(eSirka));
    const bool sObrazkem = fObr && fObr->JePlatny() && fObr->Width() > 0;
    const double pomer = PomerVysky();
    // A picture of 1024 x 512 pixels and a width of 2 m give 512 * 2 / 1024 = 1 m. Without a
    // picture the stored proportions serve, and without those the tile is taken as square.
    const double vyska = sObrazkem ? fObr->Height() * sirka / fObr->Width() : (pomer > 0 ? sirka * pomer : sirka);

    QByteArray uid;
    QString zapsany;  // the file this dialog wrote, removed again when the texture is refused
    if (fNovy) {
        // Only a bare name is accepted, so the file lands directly in the user texture folder; "."
        // and ".." name folders, not files.
        if (soubor.contains(QLatin1Char('/')) || soubor == QStringLiteral(".") || soubor == QStringLiteral(".."))
            throw ExHortana(QStringLiteral("Umístění musí být jen jméno souboru bez složky."));
        const QString cil = VlastniTextury::SlozkaVlastnichTextur() + soubor;
        // A picture already in the folder belongs to another texture and is never replaced.
        if (QFileInfo::exists(cil))
            throw ExHortana(QStringLiteral("Soubor %1 již ve složce vlastních textur je, zvolte jiné umístění.")
                                .arg(soubor));
        // Without a valid picture nothing is written, the file cannot be opened below, and the
        // empty uid leads to the refusal.
        if (sObrazkem) {
            QDir().mkpath(VlastniTextury::SlozkaVlastnichTextur());
            if (eFormat->currentIndex() == 1) fObr->SaveAsJpg(cil, kKvalitaJpeg);
            else fObr->SaveAsBmp(cil);
            zapsany = cil;
        }
        QFile f(cil);
        // The hash is taken from the saved file, not from the chosen one. Reading it back also
        // shows whether the save worked. The same picture saved once as BMP and once as JPG gets
        // two different uids, so it does not count as a duplicate.
        if (f.open(QIODevice::ReadOnly)) uid = UNI::Sha1Bajtu(f.readAll());
        if (uid.size() <= 1) {
            if (!zapsany.isEmpty()) QFile::remove(zapsany);
            throw ExHortana(QStringLiteral("Převod obrázku do cílové složky a zvoleného formátu se nezdařil."));
        }
        const tDefiniceVlastnichTextur &vsechny = VlastniTextury::GlobalniDefinice();
        for (int i = 0; i < vsechny.Count(); ++i) {
            tDefiniceVlastniTextury *d = vsechny[i];
            // The definition being edited must not be matched with itself.
            if (d == fDefinice || d->Uid() != uid) continue;
            UNI::ZobrazUpozorneni(
                QStringLiteral("Texturu, kterou se pokoušíte přidat, jste již přidali v minulosti (kategorie \"%1\", "
                               "název \"%2\").")
                    .arg(d->Kategorie, d->Nazev));
            if (!zapsany.isEmpty()) QFile::remove(zapsany);
            // A duplicate ends the dialog as cancelled, with the definition untouched.
            done(ModalniVysledek::mrCancel);
            return;
        }
    } else {
        // Editing never changes the identity: the uid is kept, and so is the file name.
        uid = fDefinice->Uid();
    }

    // Nothing below refuses any more, so the definition receives all its new values together or,
    // after an earlier exit, none.
    if (fNovy) fDefinice->Soubor = soubor;
    fDefinice->Nazev = nazev;
    fDefinice->Kategorie = kategorie;
    fDefinice->SirkaM = sirka;
    fDefinice->VyskaM = vyska;
    // An existing definition that has no uid stays without one.
    if (!uid.isEmpty()) fDefinice->SetUid(uid);
    done(ModalniVysledek::mrOk);
}

// ---- preview ----

TTexturaVlastniNahled::TTexturaVlastniNahled(TTexturaVlastniForm *form) : QWidget(form), fForm(form) {
    // Qt then does not clear the background, so paintEvent must cover the whole widget itself,
    // even when there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTexturaVlastniNahled::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const tObrazek *o = fForm->Obr();
    if (!o || !o->JePlatny()) return;
    const int x0 = fForm->TexturaStartX, y0 = fForm->TexturaStartY;
    o->FillRect(p, rect(), x0, y0);
    // Two brackets mark one tile; drawn inverting, so they show on any picture.
    const int w = o->Width(), h = o->Height();
    // XOR with white inverts the pixels beneath. The brackets lie 5 to 10 pixels above and to the
    // left of the tile, and the -1 ends them on its last pixel: a tile 100 wide at x0 = 20 is
    // marked from 20 to 119.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 1));
    p.drawPolyline(QPolygon({QPoint(x0, y0 - 5), QPoint(x0, y0 - 10), QPoint(x0 + w - 1, y0 - 10),
                             QPoint(x0 + w - 1, y0 - 5)}));
    p.drawPolyline(QPolygon({QPoint(x0 - 5, y0), QPoint(x0 - 10, y0), QPoint(x0 - 10, y0 + h - 1),
                             QPoint(x0 - 5, y0 + h - 1)}));
}

void TTexturaVlastniNahled::mousePressEvent(QMouseEvent *e) { fPosunStart = e->position().toPoint(); }

void TTexturaVlastniNahled::mouseMoveEvent(QMouseEvent *e) {
    // Move events report held buttons in buttons(); button() is empty for them.
    if (!(e->buttons() & Qt::LeftButton)) return;
    const QPoint bod = e->position().toPoint();
    // Adds just the step since the last event: from 50 to 57 moves the offset by 7, and 57 becomes
    // the next start. The offset lives in the form and is not limited.
    fForm->TexturaStartX += bod.x() - fPosunStart.x();
    fForm->TexturaStartY += bod.y() - fPosunStart.y();
    fPosunStart = bod;
    update();
}

// ---- the filter ----

QString TexturaVlastni::FreeImageFilterList() {
    // Builds one string of description and masks in turn, separated by "|", which FiltryDialogu
    // splits again.
    const int pocet = Obrazek::PocetFormatu();
    QString vsechny = Obrazek::MaskyFormatu(-1);
    // The masks of index -1 are in the list already and come in again here; FiltryDialogu drops
    // the repeats.
    for (int i = -1; i < pocet; ++i) vsechny += QLatin1Char(';') + Obrazek::MaskyFormatu(i);
    QString filtr = QStringLiteral("All supported formats|") + vsechny;
    for (int i = 0; i < pocet; ++i) {
        const QString m = Obrazek::MaskyFormatu(i);
        // The masks appear twice, in brackets for reading and after the bar for matching.
        filtr += QLatin1Char('|') + Obrazek::PopisFormatu(i) + QLatin1Char('(') + m + QStringLiteral(")|") + m;
    }
    return filtr;
}

QStringList TexturaVlastni::FiltryDialogu() {
    // The bare "*." of an unknown format would offer files without an extension: left out.
    const auto qtMasky = [](const QString &m) {
        // Qt wants masks separated by spaces. "*.bmp;*.jpg;*.bmp" becomes "*.bmp *.jpg", in the
        // order of first appearance.
        QStringList l;
        for (const QString &x : m.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (x != QStringLiteral("*.") && !l.contains(x)) l << x;
        return l.join(QLatin1Char(' '));
    };
    const QStringList casti = FreeImageFilterList().split(QLatin1Char('|'));
    QStringList filtry;
    // Pieces are taken in pairs of description and masks; the bound skips a last piece that has no
    // partner.
    for (int i = 0; i + 1 < casti.size(); i += 2) {
        QString popis = casti[i];
        const int z = int(popis.indexOf(QLatin1Char('(')));
        // Cuts off the masks in brackets, which would otherwise show twice once the %2 part is
        // added below.
        if (z > 0) popis = popis.left(z).trimmed();
        const QString m = qtMasky(casti[i + 1]);
        // A format left without masks gets no entry.
        if (!m.isEmpty()) filtry << QStringLiteral("%1 (%2)").arg(popis, m);
    }
    return filtry;
}
