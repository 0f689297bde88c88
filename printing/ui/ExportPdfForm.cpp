#include "printing/ui/ExportPdfForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <optional>

#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "project/Projekt.h"

namespace {
// Whether the user last wanted the exported file opened, for one layout and for several at
// once, kept for the run: the next export starts with the same choice.
std::optional<bool> &OtevritPoExportu(bool vice) {
    static std::optional<bool> jedno, vice_;
    return vice ? vice_ : jedno;
}
// The document fields' width: a title or a list of layout names shows whole.
constexpr int kSirkaPoliDokumentu = 320;

// Written as the fields read it back: no thousand separators ("1169", never "1,169").
QString TextMm(Currency c) { return UNI::KratkyTvarCisla(c.Double()); }
QString Jedno(double v) { return UNI::CisloMistne(v, 1); }
}  // namespace

namespace ExportPdfForm {
QString Predmet(const tRozvrzeniTiskuSeznamSerazeny &seznam) {
    QString text;
    bool vynechano = false, prvni = true;
    for (const tRozvrzeniTisku *r : seznam) {
        if (r->Nazev.isEmpty()) continue;
        if (prvni) {
            text = r->Nazev;
            prvni = false;
        } else if (text.size() + r->Nazev.size() < 249) {
            text += QStringLiteral(", ") + r->Nazev;
        } else {
            vynechano = true;
        }
    }
    if (vynechano) text += QStringLiteral(", ...");
    return text;
}
}  // namespace ExportPdfForm

TExportPdfForm::TExportPdfForm(QWidget *parent) : TVzorBezPaneluForm(parent, false) {
    setWindowTitle(QStringLiteral("Export do formátu .PDF"));
    // Two columns, so that the dialog and its buttons fit a screen 800 pixels tall: the
    // layout, the margins and the resolution on the left, the document's settings right.
    auto *sloupce = new QHBoxLayout;
    fHlavniLayout->addLayout(sloupce);
    auto *l = new QVBoxLayout;
    auto *vpravo = new QVBoxLayout;
    sloupce->addLayout(l);
    sloupce->addLayout(vpravo);
    gVybraneRozvrzeni = new QGroupBox(QStringLiteral("Vybrané rozvržení tisku:"), pHlavni);
    fPuvodniTitulekSkupiny = gVybraneRozvrzeni->title();
    auto *fr = new QFormLayout(gVybraneRozvrzeni);
    eRozvrzeni = new QLabel(gVybraneRozvrzeni);
    QFont tucne = eRozvrzeni->font();
    tucne.setBold(true);
    eRozvrzeni->setFont(tucne);
    // The layout's name is the user's own and may be long: it breaks into lines rather than
    // widening the dialog past the screen.
    eRozvrzeni->setWordWrap(true);
    eVelikost = new QLabel(gVybraneRozvrzeni);
    eMinOkrajeX = new QLabel(gVybraneRozvrzeni);
    eMinOkrajeY = new QLabel(gVybraneRozvrzeni);
    ePoradi = new QLabel(gVybraneRozvrzeni);
    ePoradi->setFont(tucne);
    ePoradi->setAlignment(Qt::AlignCenter);
    fr->addRow(QStringLiteral("Název:"), eRozvrzeni);
    fr->addRow(QStringLiteral("Velikost čistého formátu:"), eVelikost);
    fr->addRow(QStringLiteral("Minimální okraje:"), eMinOkrajeX);
    fr->addRow(QString(), eMinOkrajeY);
    auto *poradi = new QHBoxLayout;
    btnPredchozi = new QPushButton(QStringLiteral("<"), gVybraneRozvrzeni);
    btnPredchozi->setToolTip(QStringLiteral("Předchozí rozvržení tisku"));
    btnNasledujici = new QPushButton(QStringLiteral(">"), gVybraneRozvrzeni);
    btnNasledujici->setToolTip(QStringLiteral("Následující rozvržení tisku"));
    btnParametry = new QPushButton(QStringLiteral("&Upravit parametry..."), gVybraneRozvrzeni);
    btnParametry->setToolTip(QStringLiteral("Upravit parametry (rozměry atd.)"));
    poradi->addWidget(btnPredchozi);
    poradi->addWidget(ePoradi);
    poradi->addWidget(btnNasledujici);
    poradi->addWidget(btnParametry);
    fr->addRow(QStringLiteral("Pořadí:"), poradi);
    l->addWidget(gVybraneRozvrzeni);

    auto *gOkraje = new QGroupBox(QStringLiteral("Okraje použité pro export [mm]:"), pHlavni);
    auto *fo = new QFormLayout(gOkraje);
    eOkrajHorni = new QLineEdit(gOkraje);
    eOkrajLevy = new QLineEdit(gOkraje);
    eOkrajPravy = new QLineEdit(gOkraje);
    eOkrajDolni = new QLineEdit(gOkraje);
    fo->addRow(QStringLiteral("Na&hoře:"), eOkrajHorni);
    fo->addRow(QStringLiteral("V&levo:"), eOkrajLevy);
    fo->addRow(QStringLiteral("V&pravo:"), eOkrajPravy);
    fo->addRow(QStringLiteral("&Dole:"), eOkrajDolni);
    l->addWidget(gOkraje);

    auto *gNastaveni = new QGroupBox(QStringLiteral("Nastavení exportu:"), pHlavni);
    auto *fn = new QFormLayout(gNastaveni);
    eVlozitPisma = new QCheckBox(
        QStringLiteral("&Vložit písma (zajistí, že se vždy použijí stejná písma jako na tomto počítači)"), gNastaveni);
    eVlozitPismaJenPouzite = new QCheckBox(QStringLiteral("Vložit je&n použité znaky"), gNastaveni);
    ePdfA = new QCheckBox(QStringLiteral("Vytvořit dokument PD&F/A"), gNastaveni);
    for (QCheckBox *c : {eVlozitPisma, eVlozitPismaJenPouzite, ePdfA}) {
        c->setChecked(true);
        fn->addRow(c);
    }
    // The PDF writer embeds the glyphs used of every font, always: it can neither leave a
    // font out nor embed a whole font file. The two boxes show that and say why they are fixed.
    for (QCheckBox *c : {eVlozitPisma, eVlozitPismaJenPouzite}) {
        c->setEnabled(false);
        c->setToolTip(TextPismaPevne());
    }
    eTitul = new QLineEdit(gNastaveni);
    eAutor = new QLineEdit(gNastaveni);
    ePredmet = new QLineEdit(gNastaveni);
    eKlicovaSlova = new QPlainTextEdit(gNastaveni);
    fn->addRow(QStringLiteral("&Titul:"), eTitul);
    fn->addRow(QStringLiteral("&Autor:"), eAutor);
    lPredmet = new QLabel(QStringLiteral("Př&edmět:"), gNastaveni);
    lPredmet->setBuddy(ePredmet);
    fn->addRow(lPredmet, ePredmet);
    fn->addRow(QStringLiteral("&Klíčová slova:"), eKlicovaSlova);
    for (QWidget *w : {static_cast<QWidget *>(eTitul), static_cast<QWidget *>(eAutor), static_cast<QWidget *>(ePredmet),
                       static_cast<QWidget *>(eKlicovaSlova)})
        w->setMinimumWidth(kSirkaPoliDokumentu);
    eKlicovaSlova->setMaximumHeight(eKlicovaSlova->fontMetrics().lineSpacing() * 4);
    ePoExportuOtevrit = new QCheckBox(QStringLiteral("Exportovaný &soubor otevřít v příslušné aplikaci"), gNastaveni);
    ePoExportuOtevrit->setChecked(true);
    fn->addRow(ePoExportuOtevrit);
    eJpgPouzit = new QCheckBox(QStringLiteral("Použít JP&G kompresi"), gNastaveni);
    fn->addRow(eJpgPouzit);
    eJpgKvalita = new QLineEdit(QStringLiteral("85"), gNastaveni);
    // The long label stands above its field: beside it, it would squeeze every field of the
    // group to a few characters.
    auto *lJpgKvalita = new QLabel(QStringLiteral("Kvalita &JPG (1 - 100; vyšší hodnota = kvalitnější výstup, větší soubor):"), gNastaveni);
    lJpgKvalita->setBuddy(eJpgKvalita);
    fn->addRow(lJpgKvalita);
    fn->addRow(QString(), eJpgKvalita);
    vpravo->addWidget(gNastaveni);

    auto *gRozliseni = new QGroupBox(QStringLiteral("Rozlišení výstupu:"), pHlavni);
    auto *frz = new QFormLayout(gRozliseni);
    ePouzitRozliseni = new QComboBox(gRozliseni);
    ePouzitRozliseni->setEditable(true);
    for (int d : {50, 72, 96, 100, 150, 200, 300, 400, 600, 900, 1200, 2400}) ePouzitRozliseni->addItem(QString::number(d));
    const int zConfigu = ConfigDat::Config().PdfRozliseni;
    ePouzitRozliseni->setEditText(QString::number(zConfigu > 0 ? zConfigu : 600));
    frz->addRow(QStringLiteral("Použít rozlišení [dpi]:"), ePouzitRozliseni);
    frz->addRow(QString(), new QLabel(QStringLiteral("10 - 10000 dpi"), gRozliseni));
    ePametMB = new QLabel(gRozliseni);
    ePametMB->setFont(tucne);
    frz->addRow(QStringLiteral("Paměť potřebná pro přípravu PDF [MB]:"), ePametMB);
    l->addWidget(gRozliseni);
    l->addStretch(1);

    btnExport = new QPushButton(QStringLiteral("E&xport..."), pPravyDolni);
    btnExport->setToolTip(QStringLiteral("Provést export do PDF"));
    btnExport->setDefault(true);
    pPravyDolni->layout()->removeWidget(btnStorno);
    pPravyDolni->layout()->addWidget(btnExport);
    pPravyDolni->layout()->addWidget(btnStorno);
    connect(btnExport, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { aExportExecute(); }); });
    new QShortcut(QKeySequence(Qt::Key_F9), this, [this] { btnExport->click(); });
    connect(btnPredchozi, &QPushButton::clicked, this, [this] {
        if (AktualniRozvrzeni > 0) --AktualniRozvrzeni;
        ZobrazRozvrzeni();
        AktualizujStav();
    });
    connect(btnNasledujici, &QPushButton::clicked, this, [this] {
        if (AktualniRozvrzeni < int32_t(fSeznam.size()) - 1) ++AktualniRozvrzeni;
        ZobrazRozvrzeni();
        AktualizujStav();
    });
    connect(btnParametry, &QPushButton::clicked, this, [this] {
        if (AktualniRozvrzeni < 0 || AktualniRozvrzeni >= int32_t(fSeznam.size())) return;
        TRozvrzeniTiskuForm d(this);
        d.Nastav2(fSeznam[size_t(AktualniRozvrzeni)], fProjekt, false);
        if (d.exec() != ModalniVysledek::mrOk) return;
        if (fProjekt) {
            fProjekt->SetZmeneno(true);
            // The edit ends as one from the layout list does: its operation is closed (the
            // change counter, the size notice, the 3D pictures of the layout brought up to date).
            fProjekt->EndOp();
            fProjekt->PrekresliVsechny(false);
        }
        btnStorno->setText(QStringLiteral("&Zavřít"));
        ZobrazRozvrzeni();
        AktualizujStav();
        VzorForm::SpustSOsetrenim([this] { SpocitejPamet(); });
    });
    // A margin beyond a layout's largest one is a typing slip: the export says the range.
    for (QLineEdit *e : {eOkrajHorni, eOkrajLevy, eOkrajPravy, eOkrajDolni})
        UNI::NastavRozsah(e, 0, RozvrzeniTiskuForm::kNejvetsiOkrajMm);
    for (QLineEdit *e : {eOkrajHorni, eOkrajLevy, eOkrajPravy, eOkrajDolni, eJpgKvalita})
        connect(e, &QLineEdit::textEdited, this, [this] { VzorForm::SpustSOsetrenim([this] { SpocitejPamet(); }); });
    connect(ePouzitRozliseni, &QComboBox::editTextChanged, this,
            [this] { VzorForm::SpustSOsetrenim([this] { SpocitejPamet(); }); });
    for (QCheckBox *c : {eVlozitPisma, ePdfA, ePoExportuOtevrit, eJpgPouzit})
        connect(c, &QCheckBox::toggled, this, [this] { AktualizujStav(); });
}

void TExportPdfForm::Nastav(const tRozvrzeniTiskuSeznamSerazeny &aSeznamRozvrzeni, tProjekt *aProjekt,
                            bool aViceRozvrzeniJednotlive) {
    fSeznam = aSeznamRozvrzeni;
    fProjekt = aProjekt;
    fVice = aViceRozvrzeniJednotlive;
    AktualniRozvrzeni = 0;
    ZobrazRozvrzeni();
    // The largest minimum margin on each side among layouts that keep margins.
    Currency l, h, p, d;
    for (const tRozvrzeniTisku *r : fSeznam) {
        if (r->AzKeKrajum) continue;
        l = std::max(l, r->MinLevy);
        h = std::max(h, r->MinHorni);
        p = std::max(p, r->MinPravy);
        d = std::max(d, r->MinDolni);
    }
    eOkrajLevy->setText(TextMm(l));
    eOkrajHorni->setText(TextMm(h));
    eOkrajPravy->setText(TextMm(p));
    eOkrajDolni->setText(TextMm(d));
    eTitul->setText(aProjekt ? ExportPdf::ZakladNazvu(aProjekt) : QString());
    if (aProjekt && aProjekt->NazevSouboru.isEmpty()) eTitul->setText(QString());
    eAutor->setText(UNI::JmenoUzivatele());
    eKlicovaSlova->clear();
    ePoExportuOtevrit->setChecked(OtevritPoExportu(fVice).value_or(!fVice));
    gVybraneRozvrzeni->setTitle(fSeznam.size() < 2 ? fPuvodniTitulekSkupiny
                                                   : QStringLiteral("Vybraná rozvržení tisku - celkem %1:")
                                                         .arg(fSeznam.size()));
    ePredmet->setText(ExportPdfForm::Predmet(fSeznam));
    AktualizujStav();
    VzorForm::SpustSOsetrenim([this] { SpocitejPamet(); });
    // The keyboard starts in the subject when it is there to be written, else on the export.
    if (ePredmet->isEnabled() && !ePredmet->isHidden()) ePredmet->setFocus();
    else btnExport->setFocus();
}

void TExportPdfForm::ZobrazRozvrzeni() {
    ePoradi->setText(QStringLiteral("%1 / %2").arg(AktualniRozvrzeni + 1).arg(fSeznam.size()));
    if (AktualniRozvrzeni < 0 || AktualniRozvrzeni >= int32_t(fSeznam.size())) {
        for (QLabel *x : {eRozvrzeni, eVelikost, eMinOkrajeX, eMinOkrajeY}) x->clear();
        return;
    }
    const tRozvrzeniTisku *r = fSeznam[size_t(AktualniRozvrzeni)];
    eRozvrzeni->setText(r->Nazev);
    eVelikost->setText(QStringLiteral("%1 x %2 mm").arg(Jedno(r->Sirka.Double()), Jedno(r->Vyska.Double())));
    if (r->AzKeKrajum) {
        eMinOkrajeX->setText(QStringLiteral("tisk až k hraně papíru"));
        eMinOkrajeY->clear();
    } else {
        eMinOkrajeX->setText(QStringLiteral("levý = %1 mm; pravý = %2 mm")
                                 .arg(Jedno(r->MinLevy.Double()), Jedno(r->MinPravy.Double())));
        eMinOkrajeY->setText(QStringLiteral("horní = %1 mm; dolní = %2 mm")
                                 .arg(Jedno(r->MinHorni.Double()), Jedno(r->MinDolni.Double())));
    }
}

void TExportPdfForm::AktualizujStav() {
    const bool pdfA = ePdfA->isChecked();
    eTitul->setEnabled(pdfA);
    eAutor->setEnabled(pdfA);
    eKlicovaSlova->setEnabled(pdfA);
    ePredmet->setEnabled(pdfA && !fVice);
    ePredmet->setVisible(!fVice);
    lPredmet->setVisible(!fVice);
    eJpgKvalita->setEnabled(eJpgPouzit->isChecked());
    btnExport->setEnabled(!fSeznam.empty());
    btnParametry->setEnabled(!fSeznam.empty());
    btnPredchozi->setEnabled(AktualniRozvrzeni > 0);
    btnNasledujici->setEnabled(AktualniRozvrzeni < int32_t(fSeznam.size()) - 1);
}

bool TExportPdfForm::NactiOkraje(tNastaveniExportuPdf &n, bool behemPsani) {
    // While the user types, the fields are read as they stand and never rewritten: "2," read
    // and written back as "2" would turn the next "5" into 25 mm. A text that is not a number
    // yet leaves the estimate as it was; the export reads them again, with its checks.
    bool ok = true;
    auto cti = [&](QLineEdit *e) {
        double v = 0;
        if (!behemPsani) {
            v = UNI::NactiDesetinneCisloAUprav(e, true);
        } else {
            try {
                v = UNI::DesetinneCisloZTextu(e->text());
            } catch (const ExHortana &) {
                ok = false;
            }
        }
        return Currency::ZDouble(std::clamp(v, 0.0, 1000.0));
    };
    n.OkrajLevyMm = cti(eOkrajLevy);
    n.OkrajHorniMm = cti(eOkrajHorni);
    n.OkrajPravyMm = cti(eOkrajPravy);
    n.OkrajDolniMm = cti(eOkrajDolni);
    return ok;
}

int32_t TExportPdfForm::NactiRozliseni() const {
    bool ok = false;
    const int v = ePouzitRozliseni->currentText().trimmed().toInt(&ok);
    return std::clamp(ok ? v : 600, 10, 10000);
}

void TExportPdfForm::SpocitejPamet() {
    tNastaveniExportuPdf n;
    if (!NactiOkraje(n, true)) return;
    const int32_t dpi = NactiRozliseni();
    int64_t nejvic = 0;
    for (const tRozvrzeniTisku *r : fSeznam)
        nejvic = std::max(nejvic, RozvrzeniTisku::PametStranky((r->Sirka + n.OkrajLevyMm + n.OkrajPravyMm).Double(),
                                                                (r->Vyska + n.OkrajHorniMm + n.OkrajDolniMm).Double(),
                                                                dpi));
    ePametMB->setText(RozvrzeniTisku::PametMBText(nejvic));
    QPalette pal = ePametMB->palette();
    pal.setColor(QPalette::WindowText, nejvic > 1000000000 ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    ePametMB->setPalette(pal);
}

void TExportPdfForm::aExportExecute() {
    tNastaveniExportuPdf n;
    NactiOkraje(n, false);
    n.PouzitRozliseni = NactiRozliseni();
    n.JpgPouzit = eJpgPouzit->isChecked();
    bool ok = false;
    const int kvalita = eJpgKvalita->text().trimmed().toInt(&ok);
    n.JpgKvalita = std::clamp(ok ? kvalita : 85, 1, 100);
    // What the writer does with fonts is fixed (see TextPismaPevne).
    n.VlozitPisma = true;
    n.VlozitPismaJenPouzite = true;
    n.PdfA = ePdfA->isChecked();
    n.Titul = eTitul->text().trimmed();
    n.Autor = eAutor->text().trimmed();
    n.Predmet = ePredmet->text().trimmed();
    n.KlicovaSlova = eKlicovaSlova->toPlainText().trimmed();
    n.PoExportuOtevrit = ePoExportuOtevrit->isChecked();
    OtevritPoExportu(fVice) = n.PoExportuOtevrit;
    fVysledek = n;
    done(ModalniVysledek::mrOk);
}

bool tExportPdfUiQt::Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &seznam, tProjekt *pr, bool viceSouboru,
                               tNastaveniExportuPdf &nastaveni) {
    TExportPdfForm f;
    f.Nastav(seznam, pr, viceSouboru);
    if (f.exec() != ModalniVysledek::mrOk) return false;
    nastaveni = f.Vysledek();
    return true;
}

bool tExportPdfUiQt::UlozitJako(QString &soubor) {
    // Through the program's dialogs, as every other "save as", so that the whole export can be
    // driven from its first dialog to the opened file. The export asks itself before it
    // replaces a file (with "Yes to all" for several files), so the dialog does not.
    QString s = soubor;
    if (!Dialogy::Aktualni().UlozitJako(QStringLiteral("Export do formátu PDF"),
                                        QStringLiteral("Soubory Adobe PDF (*.PDF)"), s, false) ||
        s.isEmpty())
        return false;
    soubor = QFileInfo(s).suffix().isEmpty() ? s + QStringLiteral(".pdf") : s;
    return true;
}

void tExportPdfUiQt::Otevri(const QString &soubor) {
    // The file is written; a desktop without a PDF viewer is told so instead of nothing happening.
    if (!UNI::OtevriDokument(soubor))
        UNI::ZobrazUpozorneni(QStringLiteral("Soubor %1 byl vytvořen, ale nepodařilo se jej otevřít: v systému není "
                                             "nastaven program pro soubory PDF.")
                                  .arg(QDir::toNativeSeparators(soubor)));
}
