/*
 * Lays out a banded report in millimetres and draws or exports the result. Priprav walks the data
 * rows, evaluates the bands' callbacks, keeps group and report sums, and stores the placed bands
 * page by page in fStrany. Drawing and exports only read those pages, so Priprav has to run first
 * and again after a change of bands or data; the placed items point back into Pasy, which must
 * stay unchanged meanwhile. Page footers are evaluated apart from this, when a page is drawn or
 * exported. The helpers at the end set report variables, language and preview zoom.
 */
#include "printing/reports/Sestava.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <memory>

#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "printing/PdfVystup.h"
#include "printing/reports/UniExcelExport.h"

namespace {

// Text is measured once at this resolution; the page is laid out in millimetres from it.
constexpr double kDpiMereni = 300.0;
constexpr double kMmNaPalec = 25.4;

// The one-pixel image is never painted on; it only gives QFontMetricsF a fixed resolution, 300 /
// 25.4 * 1000 = 11811 dots per metre, so line breaks do not depend on the screen.
const QPaintDevice &Merici() {
    static QImage obr = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(int(kDpiMereni / kMmNaPalec * 1000 + 0.5));
        i.setDotsPerMeterY(int(kDpiMereni / kMmNaPalec * 1000 + 0.5));
        return i;
    }();
    return obr;
}

// The text goes out as UTF-8 without a byte order mark.
void UlozText(const QString &soubor, const QString &text) {
    const QByteArray b = text.toUtf8();
    UNI::NahradSouborBezpecne(soubor, [&](TStream &s) { s.WriteBuffer(b.constData(), b.size()); }, false);
}

QByteArray PngBajty(const QImage &o) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    o.save(&buf, "PNG");
    return b;
}

// Escaping comes first; the other way round the inserted line break tags would be escaped too and
// show as text.
QString HtmlText(const QString &t) { return t.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")); }

// Quotes a field only when it holds a semicolon, a quote or a line feed, and doubles the inner
// quotes: a;b"c becomes "a;b""c".
QString CsvPole(const QString &t) {
    if (!t.contains(u';') && !t.contains(u'"') && !t.contains(u'\n')) return t;
    QString q = t;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// The columns a sheet gives the bands that lay out the same rows (a report's own bands, or a
// sub-report's): the left edges of the items of the band with the most texts, usually its
// column header or data band. Every band of the set maps to them, each the set's own.
using tSloupceSady = std::vector<double>;
// The map is keyed by the address of a band, so the band vectors must not be changed or moved
// while it is in use.
void SloupceSady(const std::vector<tPas> &pasy, std::map<const tPas *, std::shared_ptr<tSloupceSady>> &sloupce) {
    auto sada = std::make_shared<tSloupceSady>();
    size_t nejvic = 0;
    std::function<void(const std::vector<tPas> &)> projdi = [&](const std::vector<tPas> &vrstva) {
        for (const tPas &pas : vrstva) {
            // The band gets the shared set before the widest band is known; edges stored later
            // through the same pointer reach the bands already mapped.
            sloupce[&pas] = sada;
            std::vector<double> hrany;
            for (const auto &p : pas.Polozky)
                if (p.Text) hrany.push_back(p.X);
            std::sort(hrany.begin(), hrany.end());
            // Strictly greater, so among bands with equally many texts the first one met sets the
            // columns.
            if (hrany.size() > nejvic) {
                nejvic = hrany.size();
                *sada = hrany;
            }
            projdi(pas.Deti);
            // The nested call starts a new set, so a sub-report's bands neither take the outer
            // columns nor compete for them.
            if (pas.Podsestava) SloupceSady(pas.Podsestava->Pasy, sloupce);
        }
    };
    projdi(pasy);
}

// The column of an item that starts at x: the last column that starts at or before it (items
// of a few tenths of a millimetre to the left still belong to it).
int SloupecPolozky(const tSloupceSady &sloupce, double x) {
    // Column 0 also serves an empty set and an x left of the first edge. With edges 0, 20 and 50,
    // x = 19.6 gives column 1 (20 <= 20.1) and x = 49 stays in column 1. The edges must be in
    // ascending order.
    int i = 0;
    for (size_t j = 1; j < sloupce.size(); ++j)
        if (sloupce[j] <= x + 0.5) i = int(j);
    return i;
}

} // namespace

// A sub-report's data set goes before the report's own. Outside the rows, as with the RecNo of -1
// set for summaries, the result is an invalid QVariant, which reads as an empty text or 0.
QVariant tKontextSestavy::Pole(const QString &pole) const {
    const tDatovaSada *d = Sada ? Sada : Sestava ? &Sestava->Data : nullptr;
    if (!d || !d->Hodnota || RecNo < 0 || RecNo >= d->RangeEndCount) return {};
    return d->Hodnota(RecNo, pole);
}

QString tKontextSestavy::Promenna(const QString &nazev) const {
    return Sestava ? Sestava->Promenne.value(nazev) : QString();
}

// A field that is not summed, or a context without a sum map, gives 0.
double tKontextSestavy::SoucetSkupiny(const QString &pole) const { return Skupina ? Skupina->value(pole) : 0.0; }
double tKontextSestavy::SoucetCelkem(const QString &pole) const { return Celkem ? Celkem->value(pole) : 0.0; }

tSestava::tSestava() = default;

// VyskaPasu measures with this font and VykresliStranu starts from it, so a change here affects
// both the heights and the drawing.
QFont tSestava::Font(const tPolozkaPasu &p) const {
    QFont f(Pismo.isEmpty() ? QStringLiteral("Arial") : Pismo);
    f.setPointSizeF(p.Pismo);
    f.setBold(p.Tucne);
    f.setItalic(p.Kurziva);
    return f;
}

// Evaluates the band for context k, appends its visible items and pictures with positions relative
// to the band, and returns the height: the largest of the band's fixed height, the lowest item
// edge and the height reported by pas.Priprav.
double tSestava::VyskaPasu(const tPas &pas, const tKontextSestavy &k, std::vector<tUmistenaPolozka> &polozky,
                           std::vector<tObrazekPasu> &obrazky) const {
    double vyska = pas.Vyska;
    for (const auto &p : pas.Polozky) {
        // A hidden item is dropped before its text is asked for, so it adds no height either.
        if (p.Viditelna && !p.Viditelna(k)) continue;
        const QString text = p.Text ? p.Text(k) : QString();
        double h = p.Vyska;
        if (p.Roztahovat && !text.isEmpty()) {
            const QFontMetricsF fm(Font(p), const_cast<QPaintDevice *>(&Merici()));
            // Millimetres to measuring pixels: a width of 50.8 mm is 600 px. The rectangle is
            // practically endless downwards, so only the width decides where lines wrap.
            const double sirkaPx = p.Sirka / kMmNaPalec * kDpiMereni;
            const QRectF r = fm.boundingRect(QRectF(0, 0, sirkaPx, 1e7), int(Qt::TextWordWrap | p.Zarovnani), text);
            // Back to millimetres with half a millimetre to spare: 150 px give 12.7 + 0.5 = 13.2
            // mm. An item grows beyond its set height but never shrinks below it.
            h = std::max(h, r.height() / kDpiMereni * kMmNaPalec + 0.5);
        }
        // Text, look and value are stored as results, because the context and its sums change with
        // the next row; only the item definition is kept by pointer.
        polozky.push_back({QRectF(p.X, p.Y, p.Sirka, h), text, &p, p.Vzhled ? p.Vzhled(k) : tVzhledPolozky(),
                           p.Hodnota ? p.Hodnota(k) : QVariant()});
        vyska = std::max(vyska, p.Y + h);
    }
    if (pas.Priprav) {
        double h = 0;
        pas.Priprav(k, obrazky, h);
        vyska = std::max(vyska, h);
    }
    return vyska;
}

// Rebuilds fStrany from nothing. Bands go down the page in the order title, column header, rows
// with their group bands, summary; sums are gathered along the way, so a band sees just what has
// been added before it was placed.
void tSestava::Priprav() {
    fStrany.clear();
    const double vrch = OkrajNahore;
    const tPas *paticka = nullptr;
    for (const auto &p : Pasy)
        if (p.Druh == tDruhPasu::PatickaStranky) paticka = &p;
    // The lowest edge for ordinary bands: a 297 mm page with a 10 mm bottom margin and an 8 mm
    // footer leaves 279. VykresliStranu places the footer by the same fixed height.
    const double spodek = VyskaStrankyMm() - OkrajDole - (paticka ? paticka->Vyska : 0);

    QMap<QString, double> skupina, celkem;
    tKontextSestavy k;
    k.Sestava = this;
    k.Skupina = &skupina;
    k.Celkem = &celkem;

    double y = vrch;
    const auto novaStrana = [&] {
        fStrany.emplace_back();
        y = vrch;
    };
    // At least one page exists from here on, even for a report without bands; umisti relies on it
    // when it calls fStrany.back().
    novaStrana();

    const auto najdi = [&](tDruhPasu d) -> const tPas * {
        for (const auto &p : Pasy)
            if (p.Druh == d) return &p;
        return nullptr;
    };
    const tPas *hlavicka = najdi(tDruhPasu::ZahlaviSloupcu);
    // The context the bands see: the report's own, or a sub-report's while it is laid out.
    const tKontextSestavy *kk = &k;
    // Declared ahead of its body because the two lambdas call each other: a band may hold a
    // sub-report, whose bands are placed by umisti again.
    std::function<void(const tPas &, bool)> umisti;
    // A sub-report in place: its own data set, sums and header.
    const auto umistiPodsestavu = [&](const tPodsestava &ps) {
        // The sums are local to this sub-report; nothing is added to those of the outer report.
        QMap<QString, double> skupinaP, celkemP;
        tKontextSestavy kp;
        kp.Sestava = this;
        kp.Sada = &ps.Data;
        kp.Skupina = &skupinaP;
        kp.Celkem = &celkemP;
        // The outer context is remembered and put back on both ways out, normal and by exception.
        // kp dies with this call, so kk must not go on pointing to it; restoring also lets
        // sub-reports nest.
        const tKontextSestavy *vnejsi = kk;
        kk = &kp;
        try {
            const auto najdiP = [&](tDruhPasu d) -> const tPas * {
                for (const auto &p : ps.Pasy)
                    if (p.Druh == d) return &p;
                return nullptr;
            };
            const tPas *zahlavi = najdiP(tDruhPasu::ZahlaviSloupcu), *zs = najdiP(tDruhPasu::ZahlaviSkupiny);
            const tPas *ps1 = najdiP(tDruhPasu::PatickaSkupiny), *dataP = najdiP(tDruhPasu::Data);
            // With false, a page break inside the sub-report repeats no column header, neither the
            // outer one nor its own.
            if (zahlavi) umisti(*zahlavi, false);
            // Without a data band the rows are not walked at all, and the sub-report ends like an
            // empty one.
            const int n = dataP ? ps.Data.RangeEndCount : 0;
            QString predchozi;
            for (int i = 0; i < n; ++i) {
                kp.RecNo = i;
                const QString sk = ps.SkupinaPole.isEmpty() ? QString() : kp.Pole(ps.SkupinaPole).toString();
                // The first row opens a group even when SkupinaPole is empty; the whole sub-report
                // is then one group. The main report below places group bands only when it has a
                // group field.
                if (i == 0 || sk != predchozi) {
                    skupinaP.clear();
                    if (zs) umisti(*zs, false);
                }
                predchozi = sk;
                // The row is placed before its values are added: with values 5 and 7, the second
                // row's band sees a group sum of 5 and the group footer sees 12.
                umisti(*dataP, false);
                for (const auto &pole : ps.SoucetPoli) {
                    const double v = kp.Pole(pole).toDouble();
                    skupinaP[pole] += v;
                    celkemP[pole] += v;
                }
                // Looks one row ahead to find the end of the group. With keys A, A, B the footer
                // follows the second row, whose successor differs, and the third, which is the
                // last.
                tKontextSestavy dalsi = kp;
                dalsi.RecNo = i + 1;
                const bool konec = i + 1 >= n || (!ps.SkupinaPole.isEmpty() && dalsi.Pole(ps.SkupinaPole).toString() != sk);
                if (konec && ps1) umisti(*ps1, false);
            }
            // The bands after the rows belong to no row, so their fields read as empty while the
            // totals remain available.
            kp.RecNo = -1;
            // No rows: the group of all rows still ends, with its sums at 0.
            if (n == 0 && ps1) umisti(*ps1, false);
            if (const tPas *sp = najdiP(tDruhPasu::Souhrn)) umisti(*sp, false);
        } catch (...) {
            kk = vnejsi;
            throw;
        }
        kk = vnejsi;
    };
    // Places one band (and its children) at y, moving to a new page when it does not fit.
    umisti = [&](const tPas &pas, bool sHlavickou) {
        // A band that is not visible takes its sub-report and children with it.
        if (pas.Viditelny && !pas.Viditelny(*kk)) return;
        tUmistenyPas u;
        u.Pas = &pas;
        // The height must be known before the page is chosen, so the band is evaluated first and
        // its callbacks run once, whichever page it lands on.
        u.Vyska = VyskaPasu(pas, *kk, u.Polozky, u.Obrazky);
        // With the limit at 279, a 12 mm band at y = 270 would end at 282 and moves on. On a page
        // that is still empty it stays, since a band taller than the page would fit no better on
        // the next and would leave a blank page behind.
        if (y + u.Vyska > spodek && !fStrany.back().Pasy.empty() && y > vrch) {
            novaStrana();
            // The repeated header is placed with false so that it cannot ask for another header
            // itself.
            if (sHlavickou && hlavicka) umisti(*hlavicka, false);
        }
        // Taken only now, as the page break above resets y and the repeated header moves it down
        // again.
        u.Y = y;
        // From positions within the band to positions on the page; RadkyStran takes the left
        // margin off again.
        for (auto &p : u.Polozky) p.Obdelnik.translate(OkrajVlevo, y);
        for (auto &o : u.Obrazky) {
            o.X += OkrajVlevo;
            o.Y += y;
        }
        y += u.Vyska;
        // Stored before the sub-report and the children, which keeps the page's bands in order
        // from top to bottom. Those are placed as bands of their own and may fall on the next
        // page.
        fStrany.back().Pasy.push_back(std::move(u));
        if (pas.Podsestava) umistiPodsestavu(*pas.Podsestava);
        for (const auto &d : pas.Deti) umisti(d, sHlavickou);
    };

    if (const tPas *t = najdi(tDruhPasu::Titulek)) umisti(*t, false);
    if (hlavicka) umisti(*hlavicka, false);
    const tPas *zahlaviSkupiny = najdi(tDruhPasu::ZahlaviSkupiny);
    const tPas *patickaSkupiny = najdi(tDruhPasu::PatickaSkupiny);
    const tPas *data = najdi(tDruhPasu::Data);
    QString predchoziSkupina;
    bool prvni = true;
    for (int i = 0; data && i < Data.RangeEndCount; ++i) {
        k.RecNo = i;
        // Groups are runs of neighbouring rows with the same key. The data must come sorted by the
        // group field, or a key that returns later opens another group.
        const QString sk = SkupinaPole.isEmpty() ? QString() : k.Pole(SkupinaPole).toString();
        // prvni is needed for a first row whose key is empty: it equals the initial
        // predchoziSkupina and would otherwise get no group header.
        if (!SkupinaPole.isEmpty() && (prvni || sk != predchoziSkupina)) {
            // The only place that resets the group sums; a report without a group field therefore
            // has group sums equal to the report sums.
            skupina.clear();
            if (zahlaviSkupiny) umisti(*zahlaviSkupiny, true);
        }
        prvni = false;
        predchoziSkupina = sk;
        umisti(*data, true);
        // The group and report sums of the summed fields.
        for (const auto &pole : SoucetPoli) {
            // An empty or non-numeric value counts as 0.
            const double v = k.Pole(pole).toDouble();
            skupina[pole] += v;
            celkem[pole] += v;
        }
        const bool konecSkupiny = !SkupinaPole.isEmpty() &&
                                  (i + 1 >= Data.RangeEndCount || [&] {
                                      tKontextSestavy d = k;
                                      d.RecNo = i + 1;
                                      return d.Pole(SkupinaPole).toString() != sk;
                                  }());
        // Placed while RecNo still names the group's last row, so the footer can show that row's
        // fields beside the sums.
        if (konecSkupiny && patickaSkupiny) umisti(*patickaSkupiny, true);
    }
    k.RecNo = -1;
    // The summary comes even when there are no rows, with sums of 0.
    if (const tPas *s = najdi(tDruhPasu::Souhrn)) umisti(*s, true);
}

// Draws one prepared page, counted from 0; an index out of range draws nothing. pixeluNaMm turns
// the stored millimetres into device pixels, so the same layout serves any resolution.
void tSestava::VykresliStranu(QPainter &p, int strana, double pixeluNaMm) const {
    if (strana < 0 || strana >= PocetStran()) return;
    const auto px = [&](const QRectF &r) {
        return QRectF(r.x() * pixeluNaMm, r.y() * pixeluNaMm, r.width() * pixeluNaMm, r.height() * pixeluNaMm);
    };
    const auto kresliText = [&](const tUmistenaPolozka &u) {
        const tPolozkaPasu &pol = *u.Polozka;
        const tVzhledPolozky &v = u.Vzhled;
        const QRectF r = px(u.Obdelnik);
        // The background worked out for this row goes before the item's fixed one, and it is
        // filled even when the text is empty.
        if (v.Pozadi.isValid()) p.fillRect(r, v.Pozadi);
        else if (pol.Pozadi.isValid()) p.fillRect(r, pol.Pozadi);
        if (v.Ramecek.isValid()) {
            QPen pero(v.Ramecek);
            pero.setWidthF(v.RamecekMm * pixeluNaMm);
            p.setPen(pero);
            // Without this the rectangle would be filled with the painter's current brush, over
            // the background just drawn.
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
        if (u.Text.isEmpty()) return;
        QFont f = Font(pol);
        if (v.Pismo > 0) f.setPointSizeF(v.Pismo);
        p.setFont(f);
        p.setPen(v.Barva.isValid() ? v.Barva : QColor(Qt::black));
        // The inset applies to both sides: 1 mm at 300 dpi takes about 11.8 px off the left and as
        // much off the right.
        const double odsazeni = pol.OdsazeniTextu * pixeluNaMm;
        p.drawText(r.adjusted(odsazeni, 0, -odsazeni, 0), int(pol.Zarovnani | Qt::TextWordWrap), u.Text);
    };
    for (const auto &u : fStrany[size_t(strana)].Pasy) {
        // Fills the whole width between the margins, first of all, so that the items and pictures
        // of the band lie on top.
        if (u.Pas->Pozadi.isValid())
            p.fillRect(px(QRectF(OkrajVlevo, u.Y, SirkaStrankyMm() - OkrajVlevo - OkrajVpravo, u.Vyska)), u.Pas->Pozadi);
        for (const auto &pol : u.Polozky) kresliText(pol);
        for (const auto &o : u.Obrazky) {
            const QRectF r = px(QRectF(o.X, o.Y, o.Sirka, o.Vyska));
            // The shadow is the picture's rectangle moved 1 mm right and down; drawn before the
            // picture, only its two outer strips stay visible.
            if (o.Stin) p.fillRect(r.translated(pixeluNaMm, pixeluNaMm), QColor(128, 128, 128));
            p.drawImage(r, o.Obrazek);
            if (o.Ramecek > 0) {
                QPen pero(Qt::black);
                pero.setWidthF(o.Ramecek * pixeluNaMm);
                p.setPen(pero);
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
        }
    }
    // The page footer knows the page count only now.
    for (const auto &pas : Pasy) {
        if (pas.Druh != tDruhPasu::PatickaStranky) continue;
        tKontextSestavy k;
        k.Sestava = this;
        // Printed page numbers start at 1, while strana starts at 0.
        k.Strana = strana + 1;
        k.PocetStran = PocetStran();
        std::vector<tUmistenaPolozka> polozky;
        std::vector<tObrazekPasu> obrazky;
        VyskaPasu(pas, k, polozky, obrazky);
        // The footer stands on the bottom margin, in the strip Priprav kept free.
        const double y = VyskaStrankyMm() - OkrajDole - pas.Vyska;
        for (auto &u : polozky) {
            u.Obdelnik.translate(OkrajVlevo, y);
            kresliText(u);
        }
    }
}

// Draws the prepared pages one after another; a device on which painting cannot begin raises
// ExHortana.
void tSestava::Vykresli(QPagedPaintDevice &zarizeni) const {
    QPainter p;
    if (!p.begin(&zarizeni)) throw ExHortana(QStringLiteral("Sestavu nelze vykreslit."));
    const double pixeluNaMm = zarizeni.logicalDpiX() / kMmNaPalec;
    for (int i = 0; i < PocetStran(); ++i) {
        // The device already stands on its first page when painting begins, so a new one is asked
        // for only before the later pages.
        if (i > 0) zarizeni.newPage();
        VykresliStranu(p, i, pixeluNaMm);
    }
    p.end();
}

void tSestava::ExportPdf(const QString &soubor) const {
    // Written to memory first, so the file on the disk is replaced whole.
    QByteArray pdf;
    {
        QBuffer buf(&pdf);
        buf.open(QIODevice::WriteOnly);
        // Pictures as JPEG of quality 95; the author and subject where every reader shows them.
        tPdfVystup vystup(buf, 95);
        const QString titulek = Promenne.value(QStringLiteral("Titulek"));
        vystup.Doplnit(QStringLiteral("Hortana"), titulek.isEmpty() ? QStringLiteral("Hortana PDF export") : titulek,
                       QString(), false);
        vystup.open(QIODevice::WriteOnly);
        {
            // The writer lives in its own block: it is finished and destroyed before Dokonci
            // closes the output it writes to.
            QPdfWriter w(&vystup);
            w.setResolution(int(kDpiMereni));
            w.setPageSize(Stranka);
            // The stored positions already contain the report's margins; margins of the writer
            // would shift the page a second time.
            w.setPageMargins(QMarginsF(0, 0, 0, 0));
            w.setCreator(QStringLiteral("Hortana"));
            if (!titulek.isEmpty()) w.setTitle(titulek);
            Vykresli(w);
        }
        // A failure throws here, before the target file is touched.
        if (!vystup.Dokonci())
            throw ExHortana(QStringLiteral("Dokument PDF se nepodařilo zapsat (%1).").arg(vystup.Chyba()));
    }
    UNI::NahradSouborBezpecne(soubor, [&](TStream &s) { s.WriteBuffer(pdf.constData(), pdf.size()); }, false);
}

std::vector<QStringList> tSestava::RadkyTextu() const {
    // The texts of the pages' rows, page after page; rows of pictures alone carry no text.
    std::vector<QStringList> radky;
    for (const auto &strana : RadkyStran())
        for (const auto &r : strana)
            if (!r.Texty.isEmpty()) radky.push_back(r.Texty);
    return radky;
}

// The common source of the exports to text, CSV, HTML and the sheet: each placed band becomes a
// row whose Texty, Hodnoty and Pozadi have the same length, and the page footers follow as the
// last rows of their page.
std::vector<std::vector<tSestava::tRadekExportu>> tSestava::RadkyStran() const {
    std::map<const tPas *, std::shared_ptr<tSloupceSady>> sloupce;
    SloupceSady(Pasy, sloupce);
    // Each text goes to the column of its place; a second text in a taken column to the next.
    const auto umisti = [](tRadekExportu &r, const tSloupceSady *sada, std::vector<std::pair<double, int>> poradi,
                           const auto &text, const auto &hodnota, const auto &pozadi) {
        // Items are taken from left to right, not in the order they were defined; the stable sort
        // keeps that order for items with the same left edge.
        std::stable_sort(poradi.begin(), poradi.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        int posledni = -1;
        for (const auto &[x, i] : poradi) {
            // With columns at 0, 20 and 50, items at 0, 5 and 50 go to columns 0, 1 and 2: the
            // second belongs to column 0, which is taken, so it moves on. Without a column set the
            // items simply follow one another.
            const int sloupec = std::max(sada ? SloupecPolozky(*sada, x) : posledni + 1, posledni + 1);
            posledni = sloupec;
            // Skipped columns are filled with empty cells, in the three lists together, so that
            // one index fits them all.
            while (r.Texty.size() <= sloupec) {
                r.Texty << QString();
                r.Hodnoty.emplace_back();
                r.Pozadi.emplace_back();
            }
            r.Texty[sloupec] = text(i);
            r.Hodnoty[size_t(sloupec)] = hodnota(i);
            r.Pozadi[size_t(sloupec)] = pozadi(i);
        }
    };
    const auto sadaPasu = [&](const tPas *pas) -> const tSloupceSady * {
        const auto it = sloupce.find(pas);
        return it == sloupce.end() ? nullptr : it->second.get();
    };
    std::vector<std::vector<tRadekExportu>> strany;
    for (int s = 0; s < PocetStran(); ++s) {
        auto &radky = strany.emplace_back();
        for (const auto &u : fStrany[size_t(s)].Pasy) {
            tRadekExportu r;
            r.PozadiPasu = u.Pas->Pozadi;
            // An item without text keeps its column too, so that the columns of the rows below
            // one another stay together in a sheet; only empty items after the last text are
            // left out.
            std::vector<std::pair<double, int>> poradi;
            // The column edges are measured from the band's left side, so the margin added by
            // Priprav is taken off before comparing.
            for (size_t i = 0; i < u.Polozky.size(); ++i) poradi.emplace_back(u.Polozky[i].Obdelnik.left() - OkrajVlevo, int(i));
            umisti(r, sadaPasu(u.Pas), poradi, [&](int i) { return u.Polozky[size_t(i)].Text; },
                   [&](int i) { return u.Polozky[size_t(i)].Hodnota; },
                   [&](int i) {
                       const auto &p = u.Polozky[size_t(i)];
                       return p.Vzhled.Pozadi.isValid() ? p.Vzhled.Pozadi : (p.Polozka ? p.Polozka->Pozadi : QColor());
                   });
            // An empty cell at the end stays when it has a background of its own, as its colour is
            // still to be seen.
            while (!r.Texty.isEmpty() && r.Texty.last().isEmpty() && !r.Pozadi.back().isValid()) {
                r.Texty.removeLast();
                r.Hodnoty.pop_back();
                r.Pozadi.pop_back();
            }
            for (const auto &o : u.Obrazky)
                if (!o.Obrazek.isNull()) r.Obrazky.push_back(o.Obrazek);
            // A band that shows only its background is a line of the page too.
            if (!r.Texty.isEmpty() || !r.Obrazky.empty() || r.PozadiPasu.isValid()) radky.push_back(std::move(r));
        }
        // Footers are not among the placed bands, so they are evaluated here for each page, with
        // the page number and count.
        for (const auto &pas : Pasy) {
            if (pas.Druh != tDruhPasu::PatickaStranky) continue;
            tKontextSestavy k;
            k.Sestava = this;
            k.Strana = s + 1;
            k.PocetStran = PocetStran();
            tRadekExportu r;
            r.Paticka = true;
            r.PozadiPasu = pas.Pozadi;
            std::vector<std::pair<double, int>> poradi;
            for (size_t i = 0; i < pas.Polozky.size(); ++i) {
                const auto &p = pas.Polozky[i];
                // Items without a text function must be left out: the function is called below
                // without another check.
                if (p.Text && (!p.Viditelna || p.Viditelna(k))) poradi.emplace_back(p.X, int(i));
            }
            umisti(r, sadaPasu(&pas), poradi, [&](int i) { return pas.Polozky[size_t(i)].Text(k); },
                   [&](int i) {
                       const auto &p = pas.Polozky[size_t(i)];
                       return p.Hodnota ? p.Hodnota(k) : QVariant();
                   },
                   [&](int i) { return pas.Polozky[size_t(i)].Pozadi; });
            if (!r.Texty.isEmpty()) radky.push_back(std::move(r));
        }
    }
    return strany;
}

// Fields are parted by semicolons and each row ends with CR LF; an empty cell leaves two
// separators side by side, so the columns stay aligned.
void tSestava::ExportCsv(const QString &soubor) const {
    QString t;
    for (const auto &r : RadkyTextu()) {
        QStringList pole;
        for (const auto &x : r) pole << CsvPole(x);
        t += pole.join(u';') + QStringLiteral("\r\n");
    }
    UlozText(soubor, t);
}

void tSestava::ExportHtml(const QString &soubor) const {
    QString t = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n<table>\n")
                    .arg(Promenne.value(QStringLiteral("Titulek")).toHtmlEscaped());
    // One file to pass on: the pictures go inside it as PNG.
    for (const auto &strana : RadkyStran())
        for (const auto &r : strana) {
            // A band that shows only its background has no cells to write, so it gives no table
            // row.
            if (r.Texty.isEmpty() && r.Obrazky.empty()) continue;
            t += QStringLiteral("<tr>");
            for (const auto &x : r.Texty) t += QStringLiteral("<td>") + HtmlText(x) + QStringLiteral("</td>");
            if (!r.Obrazky.empty()) {
                t += QStringLiteral("<td>");
                // Base64 contains no percent sign, so the arg calls for width and height cannot
                // mistake a part of the picture for their own markers.
                for (const QImage &o : r.Obrazky)
                    t += QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\" alt=\"\">")
                             .arg(QString::fromLatin1(PngBajty(o).toBase64()))
                             .arg(o.width())
                             .arg(o.height());
                t += QStringLiteral("</td>");
            }
            t += QStringLiteral("</tr>\n");
        }
    t += QStringLiteral("</table>\n</body></html>\n");
    UlozText(soubor, t);
}

void tSestava::ExportText(const QString &soubor) const {
    QString t;
    // Line feeds inside a cell become spaces, so each report row stays a single line; the row's
    // own line end is added afterwards.
    for (const auto &r : RadkyTextu()) t += r.join(u'\t').replace(u'\n', u' ') + QStringLiteral("\r\n");
    UlozText(soubor, t);
}

namespace {
// A cell's text as the sheet stores it: a plain number (a count, a sum, a price with a
// decimal comma) as a number a spreadsheet can add up, anything else as text. A number with
// a leading zero ("007", a code) stays text, so nothing shown changes.
QVariant HodnotaBunky(const QString &text) {
    // At most 15 digits before the decimal mark, which a double still holds exactly as whole
    // numbers. "12,5" matches and becomes 12.5; "007" does not and stays text.
    static const QRegularExpression cislo(QStringLiteral("^-?(0|[1-9][0-9]{0,14})([.,][0-9]{1,6})?$"));
    // Thousands as the report prints them ("12 345,5", with a space or a no-break space
    // between the groups of three) are a number too.
    static const QRegularExpression skupiny(QStringLiteral("^-?[1-9][0-9]{0,2}([ \\x{00A0}\\x{202F}][0-9]{3})+([.,][0-9]{1,6})?$"));
    QString t = text.trimmed();
    // Separators are removed only when the grouping is regular: "12 345,5" becomes "12345,5" and
    // then 12345.5, while "12 34" keeps its space and remains text.
    if (skupiny.match(t).hasMatch()) t.remove(QRegularExpression(QStringLiteral("[ \\x{00A0}\\x{202F}]")));
    // Returns the text as it came, not the trimmed copy, so a cell that is no number is left
    // unchanged.
    if (!cislo.match(t).hasMatch()) return text;
    bool ok = false;
    const double d = QString(t).replace(u',', u'.').toDouble(&ok);
    return ok ? QVariant(d) : QVariant(text);
}

// A cell of an exported row: the item's own value where it has one, else its text's.
QVariant HodnotaBunky(const tSestava::tRadekExportu &r, qsizetype i) {
    // The typed value avoids guessing from the printed form; an invalid QVariant means the item
    // gave none.
    if (size_t(i) < r.Hodnoty.size() && r.Hodnoty[size_t(i)].isValid()) return r.Hodnoty[size_t(i)];
    return HodnotaBunky(r.Texty[i]);
}
} // namespace

void tSestava::ExportXlsx(const QString &soubor) const {
    // The sheet as the report prints: each band a row with its texts, backgrounds and
    // pictures (after the texts, a column each), each report page a printed page of the sheet.
    const auto strany = RadkyStran();
    // The widest row decides, pictures included: three texts and two pictures need five columns.
    // The minimum of 1 serves an empty report.
    int sloupcu = 1;
    for (const auto &radky : strany)
        for (const auto &r : radky) sloupcu = std::max(sloupcu, int(r.Texty.size() + qsizetype(r.Obrazky.size())));
    tExcelExport x(soubor, sloupcu, QString(sloupcu, u'T'), {QVariant(1)});
    x.Pripoj();
    for (size_t s = 0; s < strany.size(); ++s) {
        if (s > 0) x.ZlomStranyPred(x.AktY());
        for (const tRadekExportu &r : strany[s]) {
            // The row number is read before the row is written, because the colours and pictures
            // below are addressed to this same row.
            const int32_t y = x.AktY();
            tRadekBunek b;
            for (qsizetype i = 0; i < r.Texty.size(); ++i) b.emplace_back(HodnotaBunky(r, i));
            x.ZapisRadek(std::move(b));
            // Runs over the full width of the sheet, so a band's background also colours the
            // columns to the right of its last text. A cell's own background goes before the
            // band's.
            for (int32_t i = 0; i < sloupcu; ++i) {
                const QColor pozadi = i < r.Texty.size() && size_t(i) < r.Pozadi.size() && r.Pozadi[size_t(i)].isValid()
                                          ? r.Pozadi[size_t(i)]
                                          : r.PozadiPasu;
                if (pozadi.isValid())
                    x.ZapisBunku(i + 1, y, i < r.Texty.size() ? HodnotaBunky(r, i) : QVariant(),
                                 TAlphaColor(0xFF000000u | pozadi.rgb()));
            }
            // Sheet columns count from 1, so after three texts the first picture goes to column 4
            // and the next to column 5.
            int32_t sloupec = int32_t(r.Texty.size()) + 1;
            for (const QImage &o : r.Obrazky) {
                // 96 pixels to the inch, as a sheet shows them; the row grows to hold the picture.
                x.VlozObrazek(sloupec++, y, o, o.width(), o.height());
                // A pixel at 96 to the inch is 72 / 96 = 0.75 point: a picture 100 px high asks
                // for 75 + 2 = 77 points.
                x.NastavVyskuRadku(y, o.height() * 0.75 + 2);
            }
        }
    }
    x.Odpoj();
}

namespace FastreportUtil {

void NastavPromennouText(tSestava &sestava, const QString &nazev, const QString &text) { sestava.Promenne[nazev] = text; }

void NastavPromennouAnoNe(tSestava &sestava, const QString &nazev, bool hodnota) {
    NastavPromennouText(sestava, nazev, hodnota ? QStringLiteral("y") : QStringLiteral("n"));
}

// Letter case does not matter, and an unknown or empty code falls back to Czech.
QString JazykSestav(const QString &kod) {
    const QString k = kod.toUpper();
    if (k == u"DE") return QStringLiteral("German");
    if (k == u"PL") return QStringLiteral("Polish");
    if (k == u"RO") return QStringLiteral("Romanian");
    if (k == u"HU") return QStringLiteral("Hungarian");
    if (k == u"EN" || k == u"GB") return QStringLiteral("English");
    if (k == u"SK") return QStringLiteral("Slovak");
    return QStringLiteral("Czech");
}

// One object for the whole program, created at the first call; a language set through it holds for
// later calls of TextNastroje.
tLokalizaceSestav &LokalizaceSestav() {
    static tLokalizaceSestav l;
    return l;
}

void NastavJazykSestav(tLokalizaceSestav *ovladac, const QString &kod) {
    if (ovladac) ovladac->Jazyk = JazykSestav(kod);
}

// This route sets only Slovak (setting 1) or Czech (any other value).
void NastavJazykSestavPodleNastaveni() {
    NastavJazykSestav(&LokalizaceSestav(), ConfigDat::Config().JazykSestavy == 1 ? QStringLiteral("SK") : QStringLiteral("CS"));
}

// Only Slovak and English have texts of their own; with German, for instance, the Czech one is
// returned.
QString TextNastroje(const char *cesky, const char *slovensky, const char *anglicky) {
    const QString &j = LokalizaceSestav().Jazyk;
    if (j == u"Slovak") return QString::fromUtf8(slovensky);
    if (j == u"English") return QString::fromUtf8(anglicky);
    return QString::fromUtf8(cesky);
}

// Gives the preview zoom: the wanted one, but no more than fits the page width on the screen.
// Without a screen the fit counts as 1, so the zoom is not raised above 100 %.
double SpocitejZvetseni(double sirkaStrankyMm, bool maObrazovku, int sirkaPracovniPlochy, int dpi, int sirkaOsnovy,
                        int sirkaPosuvniku, bool podleDpi, double zvetseni) {
    constexpr double kPixeluNaMm = 3.77953;
    const double a = sirkaStrankyMm > 0 ? sirkaStrankyMm : 210.0;
    double f = 1.0;
    if (maObrazovku && sirkaPracovniPlochy > 0) {
        // The outline's width is given for 96 dpi and scaled to the screen: 200 at 120 dpi takes
        // 250 pixels.
        const int o = sirkaOsnovy > 0 ? dpi * sirkaOsnovy / 96 : 0;
        // For a 1920 px work area, an outline of 200, a scroll bar of 17 and a 210 mm page: (1920
        // - 200 - 17 - 26) / 210 / 3.77953 is about 2.11, so a wanted zoom of 3 is cut to that.
        f = (sirkaPracovniPlochy - o - sirkaPosuvniku - 26) / a / kPixeluNaMm;
    }
    double z = zvetseni;
    // At 144 dpi a zoom of 1 becomes 1.5; a resolution below 50 is ignored.
    if (podleDpi && maObrazovku && dpi >= 50) z = z * dpi / 96.0;
    // The lower limit is applied last, so a work area too narrow for the outline, which makes f
    // negative, still gives 0.25.
    return std::clamp(std::min(z, f), 0.25, 4.0);
}

} // namespace FastreportUtil
