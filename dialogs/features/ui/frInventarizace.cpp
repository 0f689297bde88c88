/*
 * Holds a latitude and a longitude as text in two edits and carries them to and from the
 * clipboard, a record with named fields and a web map. As numbers they are signed degrees,
 * negative to the south and west. Text becomes a number through Cti, which takes off a minus and
 * leaves the rest to CtiStupne; a record's values come back as text through FormatujStupneAMinuty.
 * Unreadable text raises ExChybnaHodnota, which the map command shows itself and ZapisDoDatasetu
 * leaves to its caller.
 */
#include "dialogs/features/ui/frInventarizace.h"

#include <QAction>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <cmath>

#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "exchange/geodesy/Souradnice.h"

namespace {
const QString kChybneStupne = QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.");
} // namespace

TfrGpsFrame::TfrGpsFrame(QWidget *parent) : QWidget(parent) {
    auto *f = new QFormLayout(this);
    f->setContentsMargins(0, 0, 0, 0);
    eGpsSirka = new QLineEdit(this);
    eGpsSirka->setObjectName(QStringLiteral("eGpsSirka"));
    eGpsDelka = new QLineEdit(this);
    eGpsDelka->setObjectName(QStringLiteral("eGpsDelka"));
    f->addRow(QStringLiteral("Zeměpisná šířka (N) [°]:"), eGpsSirka);
    f->addRow(QStringLiteral("Zeměpisná délka (E) [°]:"), eGpsDelka);

    aGpsVlozit = new QAction(QStringLiteral("Vložit"), this);
    aGpsVlozit->setToolTip(QStringLiteral("Vložit GPS souřadnice; program se pokusí šířku a délku rozpoznat sám"));
    aGpsUkazatMapy = new QAction(QStringLiteral("Zobrazit pozici na mapách Mapy.cz"), this);
    aGpsUkazatMapy->setToolTip(aGpsUkazatMapy->text());
    aGpsUkazatGoogle = new QAction(QStringLiteral("Zobrazit pozici na mapách Google"), this);
    aGpsUkazatGoogle->setToolTip(aGpsUkazatGoogle->text());
    auto *tlacitka = new QHBoxLayout();
    for (QAction *a : {aGpsVlozit, aGpsUkazatMapy, aGpsUkazatGoogle}) {
        auto *b = new QToolButton(this);
        // The button takes its text, tooltip and enabled state from the action, so later changes
        // belong on the action.
        b->setDefaultAction(a);
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch(1);
    f->addRow(tlacitka);
    connect(aGpsVlozit, &QAction::triggered, this, [this] { VlozGps(); });
    connect(aGpsUkazatMapy, &QAction::triggered, this, [this] { UkazNaMape(1); });
    connect(aGpsUkazatGoogle, &QAction::triggered, this, [this] { UkazNaMape(2); });
}

void TfrGpsFrame::VlozGps() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    QString sirka, delka, chyba;
    // A failure without a message ends quietly; the edits are touched only after the whole text
    // was recognised.
    if (!RozeberGpsText(text, sirka, delka, chyba)) {
        if (!chyba.isEmpty()) UNI::ZobrazUpozorneni(chyba);
        return;
    }
    // Each edit is judged by itself, so one that is read-only keeps its text while the other is
    // filled.
    if (!eGpsSirka->isReadOnly()) eGpsSirka->setText(sirka);
    if (!eGpsDelka->isReadOnly()) eGpsDelka->setText(delka);
}

void TfrGpsFrame::UkazNaMape(int aSluzba) {
    double sirka = 0, delka = 0;
    try {
        // An empty edit counts as 0. The latitude is read first, so with two bad texts that is the
        // edit that gets the focus.
        sirka = Cti(eGpsSirka);
        delka = Cti(eGpsDelka);
    } catch (const ExChybnaHodnota &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
        return;
    }
    if (aSluzba == 1)
        UNI::ZobrazPoziciNaMape2(sirka, delka);
    else
        UNI::ZobrazPoziciNaMape(sirka, delka);
}

QString TfrGpsFrame::FormatujStupne(double stupne, bool sirka) {
    // Only a value below zero gets S or W; zero itself is shown as N or E.
    const QChar polokoule = sirka ? (stupne < 0 ? u'S' : u'N') : (stupne < 0 ? u'W' : u'E');
    // Whole hundredths of a second, so that 59.999" never shows as 60".
    int64_t setiny = std::llround(std::abs(stupne) * 360000.0);
    // A degree has 360000 hundredths of a second and a minute 6000. 50.08675 gives 18031230: 50
    // degrees, 31230 left, 5 minutes, 1230 left, which is 12.30 seconds.
    const int64_t st = setiny / 360000;
    setiny %= 360000;
    const int64_t min = setiny / 6000;
    setiny %= 6000;
    return QStringLiteral("%1 %2°%3'%4\"")
        .arg(polokoule)
        .arg(st)
        .arg(min)
        .arg(UNI::FormatCisla(QStringLiteral("%.2f"), {setiny / 100.0}));
}

// Accepts one to three numbers with the hemisphere letter at either end. The result is signed;
// wholly empty text gives 0.
double TfrGpsFrame::CtiStupne(const QString &text, bool sirka) {
    QString t = text.trimmed().toUpper();
    if (t.isEmpty()) return 0;
    int znamenko = 1;
    const QString kladne = sirka ? QStringLiteral("N") : QStringLiteral("E");
    const QString zaporne = sirka ? QStringLiteral("S") : QStringLiteral("W");
    // Only the two letters of the asked axis are recognised, and the break lets just one be taken
    // off.
    for (const QString &p : {kladne, zaporne}) {
        if (t.startsWith(p) || t.endsWith(p)) {
            if (p == zaporne) znamenko = -1;
            t = t.startsWith(p) ? t.mid(1) : t.left(t.size() - 1);
            break;
        }
    }
    t = t.trimmed();
    // Degrees, then optional minutes and seconds, separated by the marks or by blanks.
    const QStringList casti = t.split(QRegularExpression(QStringLiteral("[°'\"\\s]+")), Qt::SkipEmptyParts);
    // A letter with no number leaves no parts and raises here, unlike empty text, which has
    // already returned 0.
    if (casti.isEmpty() || casti.size() > 3) throw ExChybnaHodnota(kChybneStupne);
    double hodnota = 0, delitel = 1;
    for (int i = 0; i < casti.size(); ++i) {
        double h = 0;
        try {
            h = UNI::TextNaDouble(casti[i]);
        } catch (const ExHortana &) {
            throw ExChybnaHodnota(kChybneStupne);
        }
        // Minutes and seconds must be below 60; the degrees are checked against the limit at the
        // end. Negative parts are refused, which is why Cti removes a leading minus before
        // calling. NaN would pass both comparisons, hence the test for a finite number.
        if (!std::isfinite(h) || h < 0 || (i > 0 && h >= 60)) throw ExChybnaHodnota(kChybneStupne);
        // The divisor grows from 1 to 60 to 3600: "50 5 12.3" gives 50 + 5/60 + 12.3/3600 =
        // 50.08675.
        hodnota += h / delitel;
        delitel *= 60;
    }
    // A leading minus stands for the southern or western hemisphere as well.
    const double limit = sirka ? 90 : 180;
    // Tested on the sum, so exactly 90 degrees of latitude passes and 90 degrees 1 second does
    // not.
    if (hodnota > limit) throw ExChybnaHodnota(kChybneStupne);
    return znamenko * hodnota;
}

QString TfrGpsFrame::FormatujStupneAMinuty(double stupne, bool sirka) {
    const QChar polokoule = sirka ? (stupne < 0 ? u'S' : u'N') : (stupne < 0 ? u'W' : u'E');
    // Whole ten-thousandths of a minute, so that 59.99999' never shows as 60.0000'.
    const int64_t dily = std::llround(std::abs(stupne) * 600000.0);
    // A degree has 600000 ten-thousandths of a minute. 50.08675 gives 30052050, that is 50 degrees
    // and 52050 left, shown as 5.2050 minutes.
    return QStringLiteral("%1° %2' %3")
        .arg(dily / 600000)
        .arg(UNI::FormatCisla(QStringLiteral("%.4f"), {double(dily % 600000) / 10000.0}))
        .arg(polokoule);
}

void TfrGpsFrame::NastavPodleDatasetu(const IZaznamSPoli *aZdroj, const QString &aNazevPoleSirka,
                                      const QString &aNazevPoleDelka) {
    if (!aZdroj) return;
    const std::optional<double> sirka =
        aZdroj->MaPole(aNazevPoleSirka) ? aZdroj->Hodnota(aNazevPoleSirka) : std::nullopt;
    const std::optional<double> delka =
        aZdroj->MaPole(aNazevPoleDelka) ? aZdroj->Hodnota(aNazevPoleDelka) : std::nullopt;
    // A position needs both values; one alone is not shown.
    if (sirka && delka) {
        eGpsSirka->setText(FormatujStupneAMinuty(*sirka, true));
        eGpsDelka->setText(FormatujStupneAMinuty(*delka, false));
    } else {
        eGpsSirka->clear();
        eGpsDelka->clear();
    }
}

void TfrGpsFrame::ZapisDoDatasetu(IZaznamSPoli *aCil, const QString &aNazevPoleSirka,
                                  const QString &aNazevPoleDelka) const {
    if (!aCil) return;
    // Both edits are read first, so that a bad one leaves both fields as they were.
    const double hodnoty[] = {Cti(eGpsSirka), Cti(eGpsDelka)};
    const QLineEdit *edity[] = {eGpsSirka, eGpsDelka};
    const QString *pole[] = {&aNazevPoleSirka, &aNazevPoleDelka};
    // Half of the shown minutes' last digit: a value the edit shows unchanged is not rounded
    // to its text on every save.
    constexpr double kShodne = 0.5 / 600000.0;
    for (int i = 0; i < 2; ++i) {
        // A field the record lacks is passed over, and the other one is still written.
        if (!aCil->MaPole(*pole[i])) continue;
        const std::optional<double> stara = aCil->Hodnota(*pole[i]);
        const bool prazdny = edity[i]->text().trimmed().isEmpty();
        // For instance a stored 50.0867504 is shown as 5.2050 minutes and read back as 50.08675;
        // the difference of 0.0000004 is under the tolerance, so the stored digits stay. An
        // emptied edit reads as 0 and would match a stored 0, so the second condition lets it
        // through to be nulled.
        if (std::abs(stara.value_or(0) - hodnoty[i]) <= kShodne && (!prazdny || !stara)) continue;
        aCil->NastavHodnotu(*pole[i], prazdny ? std::nullopt : std::optional<double>(hodnoty[i]));
    }
}

double TfrGpsFrame::Cti(QLineEdit *edit) const {
    try {
        QString t = edit->text().trimmed();
        int znamenko = 1;
        if (t.startsWith(u'-')) {
            znamenko = -1;
            t = t.mid(1);
        }
        // The axis is told by comparing pointers: an edit other than eGpsSirka is read as a
        // longitude.
        return znamenko * CtiStupne(t, edit == eGpsSirka);
    } catch (const ExChybnaHodnota &) {
        // Selects the bad text so that typing replaces it, then passes the error on so that the
        // caller stops before using a value.
        edit->setFocus();
        edit->selectAll();
        throw;
    }
}
