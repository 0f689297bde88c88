#include "dialogs/features/ui/frInventarizace.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "plantdb/Rostlina.h"
#include "survey/Inventarizace.h"

namespace {
const QString kChybneStupne = QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.");

QComboBox *ZasahCombo(QWidget *rodic, int kod) {
    auto *c = new QComboBox(rodic);
    for (const QString &radek : dmInventarizace().InvZasahy) {
        const TdmInventarizace::tZasah z = TdmInventarizace::RozeberZasah(radek);
        if (z.Kod >= 0) c->addItem(z.Zkratka.isEmpty() ? z.Nazev : z.Zkratka + QStringLiteral(" - ") + z.Nazev, z.Kod);
    }
    c->setCurrentIndex(c->findData(kod));
    return c;
}

QComboBox *NalehavostCombo(QWidget *rodic, int kod) {
    auto *c = new QComboBox(rodic);
    QStringList polozky;
    dmInventarizace().DejNalehavostZasahuSeznam(&polozky, true);
    c->addItems(polozky);
    c->setCurrentIndex(kod >= 0 && kod < c->count() ? kod : 0);
    return c;
}
} // namespace

TfrZasahyFrame::TfrZasahyFrame(QWidget *parent) : QWidget(parent) {
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Tabulka = new QTableWidget(0, 3, this);
    Tabulka->setObjectName(QStringLiteral("Tabulka"));
    Tabulka->setHorizontalHeaderLabels(
        {QStringLiteral("Zásah"), QStringLiteral("Naléhavost"), QStringLiteral("Poznámka")});
    Tabulka->horizontalHeader()->setStretchLastSection(true);
    auto *tlacitka = new QHBoxLayout();
    bPridat = new QPushButton(QStringLiteral("Přidat zásah"), this);
    bOdebrat = new QPushButton(QStringLiteral("Odebrat zásah"), this);
    tlacitka->addWidget(bPridat);
    tlacitka->addWidget(bOdebrat);
    tlacitka->addStretch(1);
    l->addWidget(Tabulka, 1);
    l->addLayout(tlacitka);
    connect(bPridat, &QPushButton::clicked, this, [this] { PridejRadek(-1, 0, QString()); });
    connect(bOdebrat, &QPushButton::clicked, this, [this] {
        const int r = Tabulka->currentRow();
        if (r >= 0) Tabulka->removeRow(r);
    });
}

void TfrZasahyFrame::PridejRadek(int kod, int nalehavost, const QString &poznamka) {
    const int r = Tabulka->rowCount();
    Tabulka->insertRow(r);
    Tabulka->setCellWidget(r, 0, ZasahCombo(Tabulka, kod));
    Tabulka->setCellWidget(r, 1, NalehavostCombo(Tabulka, nalehavost));
    Tabulka->setItem(r, 2, new QTableWidgetItem(poznamka));
    Tabulka->setCurrentCell(r, 0);
}

void TfrZasahyFrame::Nastav(const tRostlinaInventarizaceZasahy &zasahy) {
    Tabulka->setRowCount(0);
    for (int i = 0; i < zasahy.Count(); ++i)
        PridejRadek(zasahy[i].ZasahKod, zasahy[i].NalehavostZasahuKod, zasahy[i].Poznamka);
}

void TfrZasahyFrame::DejData(tRostlinaInventarizaceZasahy &zasahy) const {
    zasahy.Clear();
    for (int r = 0; r < Tabulka->rowCount(); ++r) {
        const auto *zasah = qobject_cast<QComboBox *>(Tabulka->cellWidget(r, 0));
        const auto *nalehavost = qobject_cast<QComboBox *>(Tabulka->cellWidget(r, 1));
        if (!zasah || zasah->currentIndex() < 0) continue;
        tRostlinaInventarizaceZasah z;
        z.ZasahKod = int16_t(zasah->currentData().toInt());
        z.NalehavostZasahuKod = uint8_t(nalehavost ? std::max(0, nalehavost->currentIndex()) : 0);
        if (const QTableWidgetItem *p = Tabulka->item(r, 2)) z.Poznamka = p->text().trimmed();
        zasahy.Add(z);
    }
}

TfrGpsFrame::TfrGpsFrame(QWidget *parent) : QWidget(parent) {
    auto *f = new QFormLayout(this);
    f->setContentsMargins(0, 0, 0, 0);
    eGpsSirka = new QLineEdit(this);
    eGpsSirka->setObjectName(QStringLiteral("eGpsSirka"));
    eGpsDelka = new QLineEdit(this);
    eGpsDelka->setObjectName(QStringLiteral("eGpsDelka"));
    f->addRow(QStringLiteral("GPS šířka:"), eGpsSirka);
    f->addRow(QStringLiteral("GPS délka:"), eGpsDelka);
}

QString TfrGpsFrame::FormatujStupne(double stupne, bool sirka) {
    const QChar polokoule = sirka ? (stupne < 0 ? u'S' : u'N') : (stupne < 0 ? u'W' : u'E');
    // Whole hundredths of a second, so that 59.999" never shows as 60".
    int64_t setiny = std::llround(std::abs(stupne) * 360000.0);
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

double TfrGpsFrame::CtiStupne(const QString &text, bool sirka) {
    QString t = text.trimmed().toUpper();
    if (t.isEmpty()) return 0;
    int znamenko = 1;
    const QString kladne = sirka ? QStringLiteral("N") : QStringLiteral("E");
    const QString zaporne = sirka ? QStringLiteral("S") : QStringLiteral("W");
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
    if (casti.isEmpty() || casti.size() > 3) throw ExChybnaHodnota(kChybneStupne);
    double hodnota = 0, delitel = 1;
    for (int i = 0; i < casti.size(); ++i) {
        double h = 0;
        try {
            h = UNI::TextNaDouble(casti[i]);
        } catch (const ExHortana &) {
            throw ExChybnaHodnota(kChybneStupne);
        }
        if (!std::isfinite(h) || h < 0 || (i > 0 && h >= 60)) throw ExChybnaHodnota(kChybneStupne);
        hodnota += h / delitel;
        delitel *= 60;
    }
    // A leading minus stands for the southern or western hemisphere as well.
    const double limit = sirka ? 90 : 180;
    if (hodnota > limit) throw ExChybnaHodnota(kChybneStupne);
    return znamenko * hodnota;
}

double TfrGpsFrame::Cti(QLineEdit *edit) const {
    try {
        QString t = edit->text().trimmed();
        int znamenko = 1;
        if (t.startsWith(u'-')) {
            znamenko = -1;
            t = t.mid(1);
        }
        return znamenko * CtiStupne(t, edit == eGpsSirka);
    } catch (const ExChybnaHodnota &) {
        edit->setFocus();
        edit->selectAll();
        throw;
    }
}
