// The office exports of a laid-out report: text document (ODF through Qt's own writer),
// spreadsheet (ODF written here and zipped with minizip) and rich text (written here).
// Debian offers no maintained writer of spreadsheets or rich text that fits a C++ program
// better than these few hundred lines, and each format is checked by outside readers in the
// tests.
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QXmlStreamWriter>
#include <algorithm>


#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "printing/reports/Sestava.h"
#include "printing/reports/ZipBalik.h"

namespace {

// The three exports call this last, with the whole document already in memory, so an exception
// thrown while one is being built leaves the target file as it was.
void UlozBajty(const QString &soubor, const QByteArray &b) {
    UNI::NahradSouborBezpecne(soubor, [&](TStream &s) { s.WriteBuffer(b.constData(), b.size()); }, false);
}

QByteArray Png(const QImage &o) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    o.save(&buf, "PNG");
    return b;
}

// The background a cell shows: its item's own, else its band's.
QColor PozadiBunky(const tSestava::tRadekExportu &r, qsizetype i) {
    // The item list may be shorter than the texts, so the index is checked first. The band's
    // colour may itself be invalid, meaning no background, and callers test isValid() before using
    // the result.
    if (i < qsizetype(r.Pozadi.size()) && r.Pozadi[size_t(i)].isValid()) return r.Pozadi[size_t(i)];
    return r.PozadiPasu;
}

// The table width a page needs is that of its widest row. All pictures of a row share one extra
// cell after its texts: 3 texts and 2 pictures make 4 columns. The count starts at 1, so a page
// without rows still gives a usable number.
int PocetSloupcu(const std::vector<tSestava::tRadekExportu> &radky) {
    int n = 1;
    for (const auto &r : radky) n = std::max(n, int(r.Texty.size()) + (r.Obrazky.empty() ? 0 : 1));
    return n;
}

// A number as the spreadsheet stores it: plain digits with a decimal point or comma, spaces
// of thousands allowed; anything else stays text.
bool JeCislo(const QString &t, double &hodnota) {
    // The pattern is anchored and allows one separator, so "1 234,50" passes once its spaces are
    // gone and gives 1234.5, while "1,234.50", "1.2.2024" and "-" stay text. On a mismatch hodnota
    // is left untouched.
    static const QRegularExpression vzor(QStringLiteral("^-?\\d+([.,]\\d+)?$"));
    QString s = t.trimmed();
    s.remove(u' ');
    s.remove(QChar(0x00A0));
    if (s.isEmpty() || !vzor.match(s).hasMatch()) return false;
    bool ok = false;
    hodnota = s.replace(u',', u'.').toDouble(&ok);
    return ok;
}

constexpr const char *kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";

// The language of the report's texts as ODF names it, for spelling and hyphenation.
QString JazykOdf() {
    static const std::pair<const char *, const char *> kJazyky[] = {{"Czech", "cs"},  {"Slovak", "sk"},
                                                                    {"English", "en"}, {"German", "de"},
                                                                    {"Polish", "pl"}, {"Romanian", "ro"},
                                                                    {"Hungarian", "hu"}};
    // Read at the moment of the export, so the document carries the language the shared controller
    // has then, not the one the report was laid out in.
    const QString &jazyk = FastreportUtil::LokalizaceSestav().Jazyk;
    for (const auto &[nazev, kod] : kJazyky)
        if (jazyk == QLatin1String(nazev)) return QString::fromLatin1(kod);
    // A name outside the table counts as Czech, the same fallback JazykSestav uses for unknown
    // codes.
    return QStringLiteral("cs");
}

// The package's meta.xml: who made it, when, and in which language.
QByteArray MetaOdf() {
    // Taken once, so the creation date and the modification date in the package are identical. The
    // time is UTC and ISODate marks it with a trailing Z.
    const QByteArray datum = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document-meta xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.2\"><office:meta>"
           "<meta:generator>Hortana</meta:generator><meta:initial-creator>Hortana</meta:initial-creator>"
           "<dc:creator>Hortana</dc:creator><dc:language>" +
           JazykOdf().toLatin1() + "</dc:language><meta:creation-date>" + datum + "</meta:creation-date><dc:date>" +
           datum + "</dc:date></office:meta></office:document-meta>\n";
}

// Gives "#rrggbb" and drops the alpha. ExportOds also uses this text as the key of its style list,
// so colours differing only in transparency share one style.
QString BarvaOdf(const QColor &c) { return c.name(QColor::HexRgb); }

// Rich text: ASCII as it is, the rest as Unicode escapes, each followed by its Windows-1250
// byte (the document's code page) for readers without Unicode, "?" where it has none.
QByteArray RtfText(const QString &t) {
    // Works on UTF-16 units: a character beyond the basic plane comes out as two escapes, one for
    // each surrogate. Control characters other than newline and tab are dropped.
    QByteArray b;
    for (const QChar ch : t) {
        const ushort u = ch.unicode();
        // These three characters are RTF syntax; unescaped, a brace in a text would open or close
        // a group and break the rest of the document.
        if (u == '\\' || u == '{' || u == '}') {
            b += '\\';
            b += char(u);
        } else if (u == '\n') {
            // The space ends the control word and is swallowed by the reader. Without it the
            // letters that follow would be read as part of the word.
            b += "\\line ";
        } else if (u == '\t') {
            b += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            b += char(u);
        } else if (u >= 0x20) {
            b += "\\u" + QByteArray::number(int(short(u)));
            unsigned char c = 0;
            if (Kodovani::ZnakNa1250(char16_t(u), c) && c >= 0x80) b += "\\'" + QByteArray::number(c, 16);
            else b += '?';
        }
    }
    return b;
}

// A twip is 1/1440 inch. Adding 0.5 rounds to nearest for lengths that are not negative: the 210
// mm width of A4 is 11905.51 twips and gives 11906.
int Twipy(double mm) { return int(mm * 1440.0 / 25.4 + 0.5); }

} // namespace

// Builds a QTextDocument with one table per page, lets Qt write it into memory, then repacks that
// package through two files in a temporary folder before the target is replaced.
void tSestava::ExportOdt(const QString &soubor) const {
    QTextDocument doc;
    doc.setDefaultFont(QFont(Pismo, 10));
    QTextCursor c(&doc);
    // Counts over the whole document, not per page: the number makes the resource name, and a
    // repeated name would replace an earlier picture.
    int obrazku = 0;
    const auto strany = RadkyStran();
    for (size_t s = 0; s < strany.size(); ++s) {
        const auto &radky = strany[s];
        if (s > 0) {
            // Each page of the report begins a page of the document.
            QTextBlockFormat zlom;
            zlom.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            c.insertBlock(zlom);
        }
        // The page break is already inserted by now, so an empty page stays as a blank one.
        // insertTable must not be asked for zero rows: it would return null.
        if (radky.empty()) continue;
        const int sloupcu = PocetSloupcu(radky);
        QTextTableFormat ft;
        ft.setBorder(0);
        ft.setCellPadding(2);
        ft.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // This leaves the cursor inside the first cell, which is why it is moved to the end of the
        // document after the rows are filled.
        QTextTable *t = c.insertTable(int(radky.size()), sloupcu, ft);
        for (int r = 0; r < int(radky.size()); ++r) {
            const tRadekExportu &radek = radky[size_t(r)];
            for (int i = 0; i < radek.Texty.size(); ++i) {
                QTextTableCell bunka = t->cellAt(r, i);
                const QColor pozadi = PozadiBunky(radek, i);
                if (pozadi.isValid()) {
                    // Starts from the format the cell already has, so that only the background
                    // changes.
                    QTextCharFormat f = bunka.format();
                    f.setBackground(pozadi);
                    bunka.setFormat(f);
                }
                bunka.firstCursorPosition().insertText(radek.Texty[i]);
            }
            if (!radek.Obrazky.empty()) {
                // The column just after the row's own texts; PocetSloupcu counted it in for rows
                // with pictures.
                QTextCursor kurzor = t->cellAt(r, int(radek.Texty.size())).firstCursorPosition();
                for (const QImage &o : radek.Obrazky) {
                    const QString jmeno = QStringLiteral("obrazek%1.png").arg(++obrazku);
                    // The image format below refers to the picture only by name, so the image has
                    // to be registered under that same name for the writer to find it.
                    doc.addResource(QTextDocument::ImageResource, QUrl(jmeno), o);
                    QTextImageFormat fi;
                    fi.setName(jmeno);
                    fi.setWidth(o.width());
                    fi.setHeight(o.height());
                    kurzor.insertImage(fi);
                }
            }
        }
        // Without this the next page's block, with its page break, would be inserted inside the
        // table just written.
        c.movePosition(QTextCursor::End);
    }
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QTextDocumentWriter w(&buf, "odf");
    if (!w.write(&doc)) throw ExHortana(QStringLiteral("Dokument nelze zapsat."));
    buf.close();
    // Qt's writer leaves out the document's metadata (its maker and language): the package is
    // packed again with meta.xml in it and in its manifest.
    QTemporaryDir slozka;
    // The folder and both files in it are removed when slozka goes out of scope, also when one of
    // the exceptions below is thrown.
    if (!slozka.isValid()) throw ExHortana(QStringLiteral("Soubor %1 nelze vytvořit.").arg(soubor));
    const QString vstup = slozka.filePath(QStringLiteral("qt.odt")), vystup = slozka.filePath(QStringLiteral("dokument.odt"));
    {
        // The inner scope closes the file, so its data is flushed before ObsahZipu opens it by
        // path.
        QFile f(vstup);
        if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) throw ExHortana(QStringLiteral("Dokument nelze zapsat."));
    }
    auto polozky = ZipBalik::ObsahZipu(vstup, QStringLiteral("Dokument nelze zapsat."));
    {
        ZipBalik::tZapisZipu z(vystup);
        // ODF wants the mimetype entry first in the package and uncompressed, so that a reader can
        // recognise the document from its leading bytes.
        z.Pridej("mimetype", "application/vnd.oasis.opendocument.text", false);
        for (auto &[jmeno, data] : polozky) {
            // The first of these is already written and the second follows after the loop; copying
            // them too would put two entries of one name into the package.
            if (jmeno == "mimetype" || jmeno == "meta.xml") continue;
            // An entry is added only where the manifest has none, so it is not listed twice. It
            // goes just before the closing tag, inside the root element; a manifest without that
            // tag stops the export.
            if (jmeno == "META-INF/manifest.xml" && !data.contains("\"meta.xml\"")) {
                const qsizetype konec = data.lastIndexOf("</manifest:manifest>");
                if (konec < 0) throw ExHortana(QStringLiteral("Dokument nelze zapsat."));
                data.insert(konec, " <manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>\n");
            }
            z.Pridej(jmeno.constData(), data);
        }
        z.Pridej("meta.xml", MetaOdf());
        // The archive has to be finished before the file is opened again for reading below.
        z.Zavri();
    }
    QFile f(vystup);
    if (!f.open(QIODevice::ReadOnly)) throw ExHortana(QStringLiteral("Dokument nelze zapsat."));
    UlozBajty(soubor, f.readAll());
}

// Makes two passes over the rows: the first gathers the background colours, because the styles
// stand in content.xml before the sheets that use them; the second writes the cells and collects
// the pictures for packing.
void tSestava::ExportOds(const QString &soubor) const {
    const auto strany = RadkyStran();
    // The cell styles: one per background colour in use.
    QStringList barvy;
    for (const auto &radky : strany)
        for (const auto &r : radky)
            for (qsizetype i = 0; i < r.Texty.size(); ++i)
                if (const QColor p = PozadiBunky(r, i); p.isValid() && !barvy.contains(BarvaOdf(p))) barvy << BarvaOdf(p);

    QByteArray obsah;
    // Filled while the sheets are written and packed afterwards. A picture's position plus one is
    // its number in the frame name, the link, the manifest and the package entry, so the order
    // must not change in between.
    std::vector<QByteArray> obrazky;
    {
        QXmlStreamWriter x(&obsah);
        x.writeStartDocument();
        // Declared before the first element, the prefixes land on the root. The strings below must
        // match these exactly, or the writer would invent further prefixes for them.
        x.writeNamespace(QString::fromLatin1(kOffice), QStringLiteral("office"));
        x.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0"), QStringLiteral("style"));
        x.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0"), QStringLiteral("table"));
        x.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0"), QStringLiteral("text"));
        x.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"), QStringLiteral("fo"));
        x.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"), QStringLiteral("draw"));
        x.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"), QStringLiteral("svg"));
        x.writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("xlink"));
        const QString off = QString::fromLatin1(kOffice);
        const QString st = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
        const QString ta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
        const QString te = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
        const QString fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
        const QString dr = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
        const QString sv = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
        const QString xl = QStringLiteral("http://www.w3.org/1999/xlink");
        x.writeStartElement(off, QStringLiteral("document-content"));
        x.writeAttribute(off, QStringLiteral("version"), QStringLiteral("1.2"));
        x.writeStartElement(off, QStringLiteral("automatic-styles"));
        for (qsizetype i = 0; i < barvy.size(); ++i) {
            x.writeStartElement(st, QStringLiteral("style"));
            // The colour at index 0 becomes "ce1"; the cells work out the same name from the
            // colour's place in barvy.
            x.writeAttribute(st, QStringLiteral("name"), QStringLiteral("ce%1").arg(i + 1));
            x.writeAttribute(st, QStringLiteral("family"), QStringLiteral("table-cell"));
            // An empty element still accepts attributes until the next one is written, so the
            // background colour goes on it. The writeEndElement after it closes the style, not
            // this element.
            x.writeEmptyElement(st, QStringLiteral("table-cell-properties"));
            x.writeAttribute(fo, QStringLiteral("background-color"), barvy[i]);
            x.writeEndElement();
        }
        x.writeEndElement();
        x.writeStartElement(off, QStringLiteral("body"));
        x.writeStartElement(off, QStringLiteral("spreadsheet"));
        // A report without pages still gets one sheet, "Strana 1", with one column and no rows, so
        // the workbook is never without a sheet. That is why strany is checked again before each
        // use inside.
        for (size_t s = 0; s < std::max<size_t>(strany.size(), 1); ++s) {
            // One sheet a page, as the report's pages stand.
            x.writeStartElement(ta, QStringLiteral("table"));
            x.writeAttribute(ta, QStringLiteral("name"), QStringLiteral("Strana %1").arg(s + 1));
            // A table states its columns before its rows.
            x.writeEmptyElement(ta, QStringLiteral("table-column"));
            x.writeAttribute(ta, QStringLiteral("number-columns-repeated"),
                             QString::number(s < strany.size() ? PocetSloupcu(strany[s]) : 1));
            if (s < strany.size())
                for (const tRadekExportu &r : strany[s]) {
                    x.writeStartElement(ta, QStringLiteral("table-row"));
                    for (qsizetype i = 0; i < r.Texty.size(); ++i) {
                        x.writeStartElement(ta, QStringLiteral("table-cell"));
                        // The lookup finds the colour because the first pass collected it with the
                        // same PozadiBunky and BarvaOdf calls.
                        if (const QColor p = PozadiBunky(r, i); p.isValid())
                            x.writeAttribute(ta, QStringLiteral("style-name"),
                                             QStringLiteral("ce%1").arg(barvy.indexOf(BarvaOdf(p)) + 1));
                        double hodnota = 0;
                        // Hodnoty may be shorter than the texts; a missing entry counts as no
                        // value of its own.
                        const QVariant vlastni = size_t(i) < r.Hodnoty.size() ? r.Hodnoty[size_t(i)] : QVariant();
                        bool cislo = false;
                        if (vlastni.isValid()) hodnota = vlastni.toDouble(&cislo);
                        // The item's own value decides when there is one: a 0 printed as "-" is
                        // stored as the number 0, and a value that does not convert makes a text
                        // cell even if the printed text looks numeric. Without one the text is
                        // tested, so "1 250,5" is stored as 1250.5 and still shown as printed.
                        if (cislo || (!vlastni.isValid() && JeCislo(r.Texty[i], hodnota))) {
                            x.writeAttribute(off, QStringLiteral("value-type"), QStringLiteral("float"));
                            // Written with a decimal point whatever the locale, as the format
                            // requires. Fifteen digits hide binary noise: 0.1 + 0.2 is stored as
                            // 0.3.
                            x.writeAttribute(off, QStringLiteral("value"), QString::number(hodnota, 'g', 15));
                        } else {
                            x.writeAttribute(off, QStringLiteral("value-type"), QStringLiteral("string"));
                        }
                        // A cell with a value of its own shows that value, as the sheet computes with it.
                        const QString text = cislo && vlastni.isValid() ? QString::number(hodnota, 'g', 15) : r.Texty[i];
                        // Line breaks become separate paragraphs, since a raw newline in ODF text
                        // counts as a space. An empty text still gives one empty paragraph.
                        for (const QString &odstavec : text.split(u'\n')) x.writeTextElement(te, QStringLiteral("p"), odstavec);
                        x.writeEndElement();
                    }
                    if (!r.Obrazky.empty()) {
                        x.writeStartElement(ta, QStringLiteral("table-cell"));
                        for (const QImage &o : r.Obrazky) {
                            // Added before it is numbered, so size() is already this picture's
                            // number, starting from 1.
                            obrazky.push_back(Png(o));
                            x.writeStartElement(dr, QStringLiteral("frame"));
                            x.writeAttribute(dr, QStringLiteral("name"), QStringLiteral("Obrázek %1").arg(obrazky.size()));
                            // 96 pixels to the inch, as a sheet shows them.
                            x.writeAttribute(sv, QStringLiteral("width"), QStringLiteral("%1mm").arg(o.width() * 25.4 / 96, 0, 'f', 2));
                            x.writeAttribute(sv, QStringLiteral("height"), QStringLiteral("%1mm").arg(o.height() * 25.4 / 96, 0, 'f', 2));
                            x.writeEmptyElement(dr, QStringLiteral("image"));
                            // This path must equal the entry name used when the package is written
                            // below, or the picture would not be found.
                            x.writeAttribute(xl, QStringLiteral("href"), QStringLiteral("Pictures/obrazek%1.png").arg(obrazky.size()));
                            x.writeAttribute(xl, QStringLiteral("type"), QStringLiteral("simple"));
                            x.writeAttribute(xl, QStringLiteral("show"), QStringLiteral("embed"));
                            x.writeAttribute(xl, QStringLiteral("actuate"), QStringLiteral("onLoad"));
                            x.writeEndElement();
                        }
                        x.writeEndElement();
                    }
                    x.writeEndElement();
                }
            x.writeEndElement();
        }
        // Also closes the spreadsheet, body and root elements, which are still open here.
        x.writeEndDocument();
    }

    // Has to list what is packed below: an entry added to the package needs a line here as well.
    // The mimetype and the manifest itself are not listed, as ODF prescribes.
    QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">\n"
        " <manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
        " <manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>\n";
    for (size_t i = 0; i < obrazky.size(); ++i)
        manifest += " <manifest:file-entry manifest:full-path=\"Pictures/obrazek" + QByteArray::number(qulonglong(i + 1)) +
                    ".png\" manifest:media-type=\"image/png\"/>\n";
    manifest += "</manifest:manifest>\n";
    const QByteArray meta = MetaOdf();

    // minizip writes to a path: the package is made in a private folder, then put in place whole.
    QTemporaryDir slozka;
    if (!slozka.isValid()) throw ExHortana(QStringLiteral("Soubor %1 nelze vytvořit.").arg(soubor));
    const QString docasny = slozka.filePath(QStringLiteral("sesit.ods"));
    {
        ZipBalik::tZapisZipu z(docasny);
        // First and uncompressed, for the same reason as in ExportOdt. The pictures are stored as
        // they are too, since PNG data is already compressed.
        z.Pridej("mimetype", "application/vnd.oasis.opendocument.spreadsheet", false);
        z.Pridej("content.xml", obsah);
        z.Pridej("meta.xml", meta);
        for (size_t i = 0; i < obrazky.size(); ++i)
            z.Pridej(("Pictures/obrazek" + QByteArray::number(qulonglong(i + 1)) + ".png").constData(), obrazky[i], false);
        z.Pridej("META-INF/manifest.xml", manifest);
        z.Zavri();
    }
    QFile f(docasny);
    if (!f.open(QIODevice::ReadOnly)) throw ExHortana(QStringLiteral("Sešit nelze zapsat."));
    UlozBajty(soubor, f.readAll());
}

// Writes the document as one byte string in reading order: header with fonts and colours, page
// size, then for each page a section with its footer and a table of its other bands.
void tSestava::ExportRtf(const QString &soubor) const {
    const auto strany = RadkyStran();
    // The colour table: index 0 is the reader's default, then every background in use.
    QList<QColor> barvy;
    for (const auto &radky : strany)
        for (const auto &r : radky)
            for (qsizetype i = 0; i < r.Texty.size(); ++i)
                if (const QColor p = PozadiBunky(r, i); p.isValid() && !barvy.contains(p)) barvy << p;

    // The width between the margins, which the table columns share; with the default page and
    // margins 210 - 25 - 20 = 165 mm.
    const double sirkaMm = SirkaStrankyMm() - OkrajVlevo - OkrajVpravo;
    QByteArray b = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fswiss " + RtfText(Pismo) + ";}}{\\colortbl;";
    for (const QColor &c : barvy)
        b += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
             QByteArray::number(c.blue()) + ";";
    b += "}\n{\\info{\\creator Hortana}}\n";
    // Font sizes are in half-points, so \fs20 is 10 points, the size ExportOdt uses as well.
    b += "\\paperw" + QByteArray::number(Twipy(SirkaStrankyMm())) + "\\paperh" + QByteArray::number(Twipy(VyskaStrankyMm())) +
         "\\margl" + QByteArray::number(Twipy(OkrajVlevo)) + "\\margr" + QByteArray::number(Twipy(OkrajVpravo)) + "\\margt" +
         QByteArray::number(Twipy(OkrajNahore)) + "\\margb" + QByteArray::number(Twipy(OkrajDole)) + "\\fs20\n";
    for (size_t s = 0; s < strany.size(); ++s) {
        // A section a page: its footer is the page's own, with its page number as text.
        if (s > 0) b += "\\sect";
        // \sectd clears what the previous section set, so the page start has to be requested again
        // for each section.
        b += "\\sectd\\sbkpage\n";
        const auto &radky = strany[s];
        // The footer belongs to the section's properties and is written ahead of its body,
        // although RadkyStran puts it last. \plain resets the character size, hence the repeated
        // \fs20.
        for (const tRadekExportu &r : radky)
            if (r.Paticka) b += "{\\footer\\pard\\plain\\fs20 " + RtfText(r.Texty.join(u' ')) + "\\par}\n";
        // Points into strany, which lives unchanged to the end of the method, so no rows or images
        // are copied.
        std::vector<const tRadekExportu *> telo;
        for (const tRadekExportu &r : radky)
            if (!r.Paticka) telo.push_back(&r);
        // A page with nothing but a footer keeps its section and gets no table.
        if (telo.empty()) continue;
        int sloupcu = 1;
        for (const tRadekExportu *r : telo) sloupcu = std::max(sloupcu, int(r->Texty.size()) + (r->Obrazky.empty() ? 0 : 1));
        for (const tRadekExportu *r : telo) {
            // RTF has no table object: each row states its own cell layout before its contents, so
            // all rows use the same sloupcu to line up.
            b += "\\trowd\\trgaph70";
            for (int i = 0; i < sloupcu; ++i) {
                // The shading must come before the cell's \cellx, which closes that cell's
                // definition. The index is found with the same QColor comparison that filled
                // barvy, plus one for the default entry.
                if (i < r->Texty.size())
                    if (const QColor p = PozadiBunky(*r, i); p.isValid()) b += "\\clcbpat" + QByteArray::number(barvy.indexOf(p) + 1);
                // Gives the cell's right edge, not its width. Each edge is computed from the full
                // width, so rounding does not add up: 165 mm in 3 columns gives 3118, 6236 and
                // 9354.
                b += "\\cellx" + QByteArray::number(Twipy(sirkaMm * (i + 1) / sloupcu));
            }
            b += "\n";
            // Runs over all columns, also past the row's own texts, because a row needs as many
            // \cell marks as it declared with \cellx.
            for (int i = 0; i < sloupcu; ++i) {
                b += "\\pard\\intbl ";
                if (i < r->Texty.size()) b += RtfText(r->Texty[i]);
                else if (i == r->Texty.size())
                    for (const QImage &o : r->Obrazky) {
                        const QByteArray png = Png(o);
                        // The goal sizes are in twips, 15 to a pixel at 96 pixels to the inch, so
                        // 200 pixels become 3000. The newline before the data is needed: the first
                        // hex digits would otherwise be read as more digits of \pichgoal.
                        b += "{\\pict\\pngblip\\picw" + QByteArray::number(o.width()) + "\\pich" + QByteArray::number(o.height()) +
                             "\\picwgoal" + QByteArray::number(o.width() * 15) + "\\pichgoal" +
                             QByteArray::number(o.height() * 15) + "\n" + png.toHex() + "}";
                    }
                b += "\\cell\n";
            }
            b += "\\row\n";
        }
        // A paragraph outside the table, so that the section break or the end of the document does
        // not directly follow a table row.
        b += "\\pard\\par\n";
    }
    b += "}\n";
    UlozBajty(soubor, b);
}
