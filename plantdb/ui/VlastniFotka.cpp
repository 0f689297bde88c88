/*
 * Keeps a plant's list of links to the user's own photos and edits one link in a modal dialog.
 * NASTAV stores the plant and the album, then Obnov fills the grid and a parallel list of photo
 * pointers, so a row number is also an index into that list. Adding and editing open the dialog
 * through Nastav2, which fills the fields from the record; OKClick writes them back and closes
 * with mrOk. The frame then reports the change to the album and calls Obnov. After a change in the
 * album the pointers must be fetched again, or they may point to deleted photos.
 */
#include "plantdb/ui/VlastniFotka.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "canvas/obrazky/ImgSupp.h"
#include "core/UNIZpravy.h"
#include "core/ui/OznaceniRadku.h"
#include "core/ui/SouboroveDialogy.h"
#include "printing/reports/PripojeneFotky.h"

using namespace Qt::StringLiterals;

ToVlastniFotkaForm::ToVlastniFotkaForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(u"oVlastniFotkaForm"_s);
    setWindowTitle(u"Vlastní fotografie rostliny"_s);
    resize(611, 509);
    imgNahled = new QLabel(pHlavni);
    imgNahled->setAlignment(Qt::AlignCenter);
    imgNahled->setMinimumSize(300, 260);
    eSoubor = new QLineEdit(pHlavni);
    eSoubor->setObjectName(u"eSoubor"_s);
    eSoubor->setToolTip(u"Soubor, ve kterém je fotografie uložena. Musí být ve formátu .JPG"_s);
    bSoubor = new QPushButton(u"..."_s, pHlavni);
    bSoubor->setToolTip(u"Kliknutím se zobrazí okno pro otevření souboru s fotografií"_s);
    bSoubor->setAutoDefault(false);
    ePopis = new QLineEdit(pHlavni);
    ePopis->setObjectName(u"ePopis"_s);
    ePopis->setToolTip(u"Místo, kde byl snímek pořízen, datum pořízení apod."_s);
    eTyp = new QComboBox(pHlavni);
    eTyp->setObjectName(u"eTyp"_s);
    // The position in the box is the stored photo type: Nastav2 selects by fTyp and OKClick stores
    // currentIndex, so reordering or sorting the entries would change the meaning of saved
    // records.
    for (const char16_t *n : NazvyTypuFotek) eTyp->addItem(QString::fromUtf16(n));
    eTyp->setMaxVisibleItems(15);
    lRostlina = new QLabel(pHlavni);
    auto *soubor = new QHBoxLayout;
    soubor->addWidget(eSoubor, 1);
    soubor->addWidget(bSoubor);
    auto *f = new QFormLayout;
    // The file row is a layout: its label needs the edit as buddy to show "&" as a mnemonic.
    auto *lSoubor = new QLabel(u"&Soubor s fotografií:"_s, pHlavni);
    lSoubor->setBuddy(eSoubor);
    f->addRow(lSoubor, soubor);
    f->addRow(u"&Popis fotografie:"_s, ePopis);
    f->addRow(u"&Typ fotografie:"_s, eTyp);
    f->addRow(u"Rostlina:"_s, lRostlina);
    fHlavniLayout->addWidget(imgNahled, 1);
    fHlavniLayout->addLayout(f);
    // Typing a path refreshes the preview with each change. Programove silences this while Nastav2
    // fills the field, because the dialog may not have its size yet.
    connect(eSoubor, &QLineEdit::textChanged, this, [this] {
        if (!Programove) NactiNahled();
    });
    connect(bSoubor, &QPushButton::clicked, this, [this] {
        // The dialog opens in the folder of the current file. A cancelled choice returns an empty
        // string and leaves the fields alone; a chosen one goes through setText, whose textChanged
        // signal loads the preview.
        const QString s = tSouborovyDialog::Otevrit(
            this, u"Připojení fotografie rostliny"_s, QFileInfo(eSoubor->text()).path(),
            u"Obrázky ve všech podporovaných formátech (*.jpg *.jpeg *.webp *.png *.bmp);;Obrázky ve formátu JPG (*.jpg *.jpeg);;Obrázky ve formátu WEBP (*.webp);;Obrázky ve formátu PNG (*.png);;Obrázky ve formátu BMP (*.bmp)"_s);
        if (s.isEmpty()) return;
        eSoubor->setText(s);
        ePopis->setFocus();
        ePopis->selectAll();
    });
}

// The record is borrowed, not copied, so it must outlive the dialog. With a null record the fields
// start empty and OKClick stores nothing.
void ToVlastniFotkaForm::Nastav2(tFotkaVlastni *aVlastniFotka, bool aNovy, const QString &aLat, const QString &aCes) {
    VlastniFotka = aVlastniFotka;
    Novy = aNovy;
    Programove = true;
    eSoubor->setText(aVlastniFotka ? aVlastniFotka->fSoubor : QString());
    ePopis->setText(aVlastniFotka ? aVlastniFotka->fPopis : QString());
    // Types from 9 up fall back to the first entry: a stored 8 selects index 8, a stored 9 or 200
    // selects index 0.
    eTyp->setCurrentIndex(aVlastniFotka && aVlastniFotka->fTyp < 9 ? aVlastniFotka->fTyp : 0);
    lRostlina->setText(aLat + u"\n"_s + aCes);
    Programove = false;
    // A hidden dialog skips the preview here, since showEvent loads it.
    if (isVisible()) NactiNahled();
}

void ToVlastniFotkaForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluOkForm::showEvent(e);
    NactiNahled();
}

void ToVlastniFotkaForm::NactiNahled() {
    // The flag is cleared first and set again after the pixmap is in place, so an empty path, a
    // missing file, a null image or an exception all leave it false with an empty preview.
    NacteniOK = false;
    imgNahled->clear();
    const QString s = eSoubor->text().trimmed();
    if (s.isEmpty() || !QFileInfo::exists(s)) return;
    try {
        QString format;
        int w = 0, h = 0;
        const QImage o = ImgSupp::NactiObrazek(s, imgNahled->width(), imgNahled->height(), format, w, h);
        if (o.isNull()) return;
        // The image is fitted into the label with its proportions kept: 600 x 400 in a label of
        // 300 x 260 becomes 300 x 200.
        imgNahled->setPixmap(QPixmap::fromImage(o).scaled(imgNahled->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        NacteniOK = true;
    } catch (...) {
        // A photo that cannot be read simply shows no preview.
    }
}

// An empty path, or any answer but 1 to the question about a missing file, returns without done,
// so the dialog stays open with the user's input. The record is written here and nowhere else in
// the dialog, which is why cancelling leaves it as it was.
void ToVlastniFotkaForm::OKClick() {
    const QString s = eSoubor->text().trimmed();
    if (s.isEmpty()) return;
    if (!QFileInfo::exists(s) &&
        UNI::DotazAnoNeStorno(u"Soubor %1 neexistuje. Chcete přesto pokračovat a záznam uložit?"_s.arg(s)) != 1)
        return;
    if (VlastniFotka) VlastniFotka->NastavVlastnosti(s, ePopis->text().trimmed(), uint8_t(eTyp->currentIndex()));
    done(ModalniVysledek::mrOk);
}

// --- the list ---------------------------------------------------------------------------------

TfrVlastniFotkaFrame::TfrVlastniFotkaFrame(QWidget *parent) : QWidget(parent) {
    setObjectName(u"frVlastniFotka"_s);
    auto *l = new QVBoxLayout(this);
    auto *text = new QLabel(
        u"Ke každé rostlině můžete připojit vlastní fotografie. Jejich seznam je zobrazen níže; pro přidání, úpravu či odstranění položek použijte tlačítka pod seznamem. Do databanky se ukládá pouze odkaz na fotografii, tj. soubor s fotografií byste neměli mazat."_s,
        this);
    text->setWordWrap(true);
    Grid = new QTableWidget(this);
    Grid->setObjectName(u"Grid"_s);
    Grid->setColumnCount(3);
    Grid->setHorizontalHeaderLabels({u"Číslo"_s, u"Popis fotografie"_s, u"Soubor s fotografií"_s});
    Grid->setColumnWidth(0, 32);
    Grid->setColumnWidth(1, 256);
    Grid->setColumnWidth(2, 306);
    Grid->verticalHeader()->hide();
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto tlacitko = [this](const QString &t, const QString &napoveda, const char *jmeno) {
        auto *b = new QPushButton(t, this);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(napoveda);
        // Without this a button inside a dialog would become an auto-default one and could be
        // pressed by Enter meant for another field.
        b->setAutoDefault(false);
        return b;
    };
    aPridat = tlacitko(u"Přid&at"_s, u"Přidat fotografii"_s, "aPridat");
    aUpravit = tlacitko(u"&Upravit"_s, u"Upravit označenou položku"_s, "aUpravit");
    aOdstranit = tlacitko(u"O&dstranit"_s, u"Odstranit fotografii"_s, "aOdstranit");
    auto *b = new QHBoxLayout;
    b->addWidget(aPridat);
    b->addWidget(aUpravit);
    b->addWidget(aOdstranit);
    b->addStretch();
    l->addWidget(text);
    l->addWidget(Grid, 1);
    l->addLayout(b);
    connect(aPridat, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Pridat(); }); });
    connect(aUpravit, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Upravit(); }); });
    connect(aOdstranit, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Odstranit(); }); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Upravit(); }); });
    // Both signals are needed: unmarking a row can change the selection while the current cell
    // stays, and moving the current cell need not change the selection.
    connect(Grid, &QTableWidget::currentCellChanged, this, [this] { PovolPrikazy(); });
    connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] { PovolPrikazy(); });
    // The list's menu gives each command a letter of its own.
    akPridat = new QAction(u"&Přidat"_s, this);
    akUpravit = new QAction(u"&Upravit"_s, this);
    akOdstranit = new QAction(u"&Odstranit"_s, this);
    for (auto [akce, tlacitko] : {std::pair{akPridat, aPridat}, std::pair{akUpravit, aUpravit}, std::pair{akOdstranit, aOdstranit}}) {
        akce->setToolTip(tlacitko->toolTip());
        // The menu goes through the button's click, so both ways run the same handler, and a
        // disabled button ignores the click.
        connect(akce, &QAction::triggered, tlacitko, &QPushButton::click);
        Grid->addAction(akce);
    }
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TfrVlastniFotkaFrame::PovolPrikazy() {
    const bool je = AktFotka() != nullptr;
    aUpravit->setEnabled(je);
    aOdstranit->setEnabled(je);
    akUpravit->setEnabled(je);
    akOdstranit->setEnabled(je);
}

tFotkyVlastni *TfrVlastniFotkaFrame::Album() const { return fAlbum ? fAlbum : PripojeneFotky::FotkyVlastni; }

// The plant and album are stored before Obnov, which reads them. The album is borrowed and must
// outlive its use here; null makes Album fall back to PripojeneFotky::FotkyVlastni.
void TfrVlastniFotkaFrame::NASTAV(uint8_t aSkupina, int16_t aCislo, int16_t aZadal, const QString &aLat,
                                  const QString &aCes, tFotkyVlastni *album) {
    Skupina = aSkupina;
    Cislo = aCislo;
    Zadal = aZadal;
    Lat = aLat;
    Ces = aCes;
    fAlbum = album;
    Obnov();
}

void TfrVlastniFotkaFrame::Obnov() {
    fFotky.clear();
    if (tFotkyVlastni *a = Album()) a->DejFotografie(Skupina, Cislo, Zadal, fFotky, true);
    Grid->clearContents();
    // An empty list still gets one blank row. AktFotka compares the row with the size of fFotky,
    // so that row counts as no photo.
    Grid->setRowCount(std::max(1, int(fFotky.size())));
    for (int i = 0; i < int(fFotky.size()); ++i) {
        const auto *f = static_cast<const tFotkaVlastni *>(fFotky[size_t(i)]);
        Grid->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        Grid->setItem(i, 1, new QTableWidgetItem(f->fPopis));
        Grid->setItem(i, 2, new QTableWidgetItem(f->fSoubor));
    }
    Grid->setCurrentCell(0, 0);
    // Called directly because setCurrentCell sends no signal when cell 0,0 is already current, for
    // example after the last photo was removed.
    PovolPrikazy();
}

tFotka *TfrVlastniFotkaFrame::AktFotka() const {
    // The marked row: one the user unmarked (Ctrl+click, Ctrl+Space) stays current, but it is
    // no photo the user chose to edit or remove.
    const int r = UNI::OznacenyRadek(Grid);
    return r >= 0 && r < int(fFotky.size()) ? fFotky[size_t(r)] : nullptr;
}

void TfrVlastniFotkaFrame::Pridat() {
    tFotkyVlastni *a = Album();
    if (!a) return;
    // The new photo belongs to this method until AddItem takes it over. If the dialog is
    // cancelled, the unique_ptr deletes it and the album is not touched.
    auto f = std::make_unique<tFotkaVlastni>(a);
    f->RostlinaSkupina = Skupina;
    f->fRostlinaCislo = uint16_t(Cislo);
    f->fRostlinaZadal = Zadal;
    ToVlastniFotkaForm d(this);
    d.Nastav2(f.get(), true, Lat, Ces);
    if (d.exec() != ModalniVysledek::mrOk) return;
    a->AddItem(std::move(f));
    a->Zmeneno();
    Obnov();
}

void TfrVlastniFotkaFrame::Upravit() {
    // The cast gives null both for no marked photo and for a photo of another type, so one test
    // covers the two cases. The dialog then writes straight into the album's record.
    auto *f = dynamic_cast<tFotkaVlastni *>(AktFotka());
    if (!f || !Album()) return;
    ToVlastniFotkaForm d(this);
    d.Nastav2(f, false, Lat, Ces);
    if (d.exec() != ModalniVysledek::mrOk) return;
    Album()->Zmeneno();
    Obnov();
}

void TfrVlastniFotkaFrame::Odstranit() {
    tFotka *f = AktFotka();
    if (!f || !Album()) return;
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete odstranit odkaz na fotografii?"_s) != 1) return;
    // After this call f must not be used, and fFotky still holds the same pointer until Obnov
    // rebuilds the list.
    Album()->DeleteItem(f);
    Obnov();
}
