/*
 * Lets the user choose the opacity and the share of white for hatching by flower colour, and
 * offers the function that mixes the white in. The white share is entered in a small frame whose
 * editable box and slider follow each other. A caller supplies the starting ratios and the sample
 * colour before the dialog is shown; showing it turns them into whole percents, and OK turns the
 * percents back into ratios. If a project was supplied, OK also stores the ratios there for next
 * time.
 */
#include "dialogs/features/ui/SrafovaniPodleBarvyKvetu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "canvas/ui/frKryti.h"
#include "core/ui/UNIOvladani.h"
#include "project/Projekt.h"

using namespace Barva;

TfrMichaniBarevFrame::TfrMichaniBarevFrame(QWidget *parent)
    : QWidget(parent), fBarva1(RGB(0, 0, 255)), fBarva2(RGB(255, 255, 255)) {
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    lPopisek = new QLabel(QStringLiteral("2. barva [%]:"), this);
    eMichaniBarev = new QComboBox(this);
    eMichaniBarev->setObjectName(QStringLiteral("eMichaniBarev"));
    eMichaniBarev->setEditable(true);
    eMichaniBarev->addItems({QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("25"),
                             QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60"),
                             QStringLiteral("70"), QStringLiteral("75"), QStringLiteral("80"), QStringLiteral("90"),
                             QStringLiteral("100")});
    eMichaniBarevTrackBar = new QSlider(Qt::Horizontal, this);
    eMichaniBarevTrackBar->setRange(0, 100);
    eMichaniBarevTrackBar->setToolTip(QStringLiteral("Zastoupení 2. barvy (0 % - 100 %)"));
    l->addWidget(lPopisek);
    l->addWidget(eMichaniBarev);
    l->addWidget(eMichaniBarevTrackBar, 1);
    // The box drives the slider. Text that is not a whole number leaves the slider where it is.
    // Typing 150 moves it to 100, and fProgramove keeps the slider's signal from rewriting the
    // text while the user is still typing.
    connect(eMichaniBarev, &QComboBox::editTextChanged, this, [this](const QString &t) {
        bool ok = false;
        const int h = t.trimmed().toInt(&ok);
        if (fProgramove || !ok) return;
        fProgramove = true;
        eMichaniBarevTrackBar->setValue(std::clamp(h, 0, 100));
        fProgramove = false;
    });
    // The opposite direction. The flag is needed here too, because setEditText raises
    // editTextChanged, which would set the slider again.
    connect(eMichaniBarevTrackBar, &QSlider::valueChanged, this, [this](int h) {
        if (fProgramove) return;
        fProgramove = true;
        eMichaniBarev->setEditText(QString::number(h));
        fProgramove = false;
    });
    SetHodnota(100);
    PripravPosuvnik(fBarva1, fBarva2);
}

// Paints the groove from the first colour at 0 % on the left to the second at 100 % on the right,
// so the handle's position previews the mix.
void TfrMichaniBarevFrame::PripravPosuvnik(TColor barva1, TColor barva2) {
    fBarva1 = barva1;
    fBarva2 = barva2;
    const auto css = [](TColor c) {
        return QStringLiteral("rgb(%1,%2,%3)").arg(Cervena(c)).arg(Zelena(c)).arg(Modra(c));
    };
    eMichaniBarevTrackBar->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { border: 1px solid #808080; height: 8px; "
                       "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2); }"
                       "QSlider::handle:horizontal { background: #f0f0f0; border: 1px solid #606060; width: 8px; "
                       "margin: -4px 0; }")
            .arg(css(barva1), css(barva2)));
}

// The box is the source of the value, not the slider. Text of 150 gives 100, while an empty or
// non-numeric text gives 0. Use GetHodnotaZadana to tell that apart from a real 0.
int TfrMichaniBarevFrame::GetHodnota() const {
    bool ok = false;
    const int h = eMichaniBarev->currentText().trimmed().toInt(&ok);
    return ok ? std::clamp(h, 0, 100) : 0;
}

// The flag covers both controls, so neither handler reacts while they are being set together.
void TfrMichaniBarevFrame::SetHodnota(int hodnota) {
    fProgramove = true;
    eMichaniBarev->setEditText(QString::number(hodnota));
    eMichaniBarevTrackBar->setValue(std::clamp(hodnota, 0, 100));
    fProgramove = false;
}

bool TfrMichaniBarevFrame::GetHodnotaZadana() const {
    bool ok = false;
    eMichaniBarev->currentText().trimmed().toInt(&ok);
    return ok;
}

// Only false has an effect: it empties the box and leaves the slider in place. A value is entered
// through SetHodnota instead.
void TfrMichaniBarevFrame::SetHodnotaZadana(bool zadana) {
    if (zadana) return;
    fProgramove = true;
    eMichaniBarev->setEditText(QString());
    fProgramove = false;
}

TSrafovaniPodleBarvyKvetuForm::TSrafovaniPodleBarvyKvetuForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    // Enter moves on through the fields; on OK or Storno it presses them.
    EnterNaDalsiPole();
    setWindowTitle(QStringLiteral("Šrafování podle barvy kvetení"));
    auto *vysvetleni = new QLabel(
        QStringLiteral("Tento příkaz nastaví označeným prvkům šrafování podle barvy kvetení. Použije se plné "
                       "šrafování, dodatečně je pak možné např. vybrat jiný druh šraf. Krytí má vliv na to, jak moc "
                       "bude skrz výplň vidět to, co je pod prvkem. Přimícháním bílé barvy je možné barvy "
                       "zesvětlit."),
        pHlavni);
    vysvetleni->setWordWrap(true);
    frKryti = new TfrKrytiFrame(pHlavni);
    frMichaniBarev = new TfrMichaniBarevFrame(pHlavni);
    frMichaniBarev->lPopisek->setText(QStringLiteral("Bílá barva [%]:"));
    fHlavniLayout->addWidget(vysvetleni);
    fHlavniLayout->addWidget(frKryti);
    fHlavniLayout->addWidget(frMichaniBarev);
    auto *f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, this, [this] { OKClick(); });
    // The dialog opens on its first field, not on OK (created first by the base).
    frKryti->eKryti->setFocus();
}

// Without a project the ratios already held stay in force, and a colour of 0 keeps the current
// sample.
void TSrafovaniPodleBarvyKvetuForm::Nastav(tProjekt *projekt, TAlphaColor barva) {
    fProjekt = projekt;
    if (projekt) {
        fMinuleKryti = projekt->MinuleSrafovaniPodleBarvyKvetuKryti;
        fMinulePomerBile = projekt->MinuleSrafovaniPodleBarvyKvetuPomerBile;
    }
    if (barva != 0) fVzorek = BgraNaColor(barva);
}

// Clears the project pointer so that OKClick returns the chosen ratios only through the vyb_
// fields and leaves the project's remembered ones unchanged.
void TSrafovaniPodleBarvyKvetuForm::NastavProDialogPrvku(TAlphaColor barva, float kryti, float pomerBile) {
    fProjekt = nullptr;
    fMinuleKryti = kryti;
    fMinulePomerBile = pomerBile;
    if (barva != 0) fVzorek = BgraNaColor(barva);
}

// The controls are filled here, so the ratios must be set before the dialog is shown. A ratio of
// 0.3 appears as 30 and 1.2 is held at 100.
void TSrafovaniPodleBarvyKvetuForm::showEvent(QShowEvent *e) {
    frKryti->PripravPosuvnik(fVzorek);
    frMichaniBarev->PripravPosuvnik(fVzorek, RGB(255, 255, 255));
    const auto procenta = [](float x) { return std::clamp(int(std::lround(x * 100)), 0, 100); };
    frKryti->SetHodnota(procenta(fMinuleKryti));
    frMichaniBarev->SetHodnota(procenta(fMinulePomerBile));
    TVzorBezPaneluOkForm::showEvent(e);
}

void TSrafovaniPodleBarvyKvetuForm::OKClick() {
    vyb_Kryti = frKryti->Hodnota() / 100.0;
    vyb_PomerBile = frMichaniBarev->GetHodnota() / 100.0;
    // A stored ratio between two whole percents is used as it is while its box shows it untouched.
    const auto nezmeneno = [](float ulozeno, int zobrazeno) {
        return std::isfinite(ulozeno) && std::lround(double(ulozeno) * 100) == zobrazeno;
    };
    if (nezmeneno(fMinuleKryti, frKryti->Hodnota())) vyb_Kryti = fMinuleKryti;
    if (nezmeneno(fMinulePomerBile, frMichaniBarev->GetHodnota())) vyb_PomerBile = fMinulePomerBile;
    if (fProjekt) {
        fProjekt->MinuleSrafovaniPodleBarvyKvetuKryti = float(vyb_Kryti);
        fProjekt->MinuleSrafovaniPodleBarvyKvetuPomerBile = float(vyb_PomerBile);
    }
    done(ModalniVysledek::mrOk);
}

// Moves each of the three colour channels towards 255 by the given share and keeps the top byte,
// the alpha, unchanged. With a share of 0.5, a channel of 100 becomes 100 + 155 * 0.5 = 177.5,
// rounded to 178, and 255 stays 255.
TAlphaColor TSrafovaniPodleBarvyKvetuForm::PrimichejBilou(TAlphaColor barva, double pomerBile) {
    // A share within 0 to 1 keeps each result between the old channel value and 255, so it fits
    // its byte and cannot spill into the next channel when shifted.
    const double r = std::clamp(pomerBile, 0.0, 1.0);
    TAlphaColor vysledek = barva & 0xFF000000u;
    for (int posun : {0, 8, 16}) {
        const int c = int((barva >> posun) & 0xFF);
        const int m = int(std::lround(c + (255 - c) * r));
        vysledek |= TAlphaColor(m) << posun;
    }
    return vysledek;
}
