#include "printing/ExportPdf.h"

#include <QBuffer>
#include <memory>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/NavrhSouboru.h"
#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Prubeh.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/NahradSouborZCesty.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "canvas/PlatnoDat.h"
#include "printing/PdfVystup.h"
#include "printing/RozvrzeniTisku.h"
#include "project/CastiObrazu.h"
#include "project/Projekt.h"

namespace {

QString XmlText(const QString &t) { return t.toHtmlEscaped(); }

// Page size of a layout with the margins, millimetres (the sum in Currency units).
void RozmerStranky(const tRozvrzeniTisku &rt, const tNastaveniExportuPdf &n, double &sirka, double &vyska) {
    sirka = (rt.Sirka + n.OkrajLevyMm + n.OkrajPravyMm).Double();
    vyska = (rt.Vyska + n.OkrajHorniMm + n.OkrajDolniMm).Double();
}

QPageSize VelikostStrankyVBodech(double sirkaMm, double vyskaMm) {
    const QSize body(int(std::lround(sirkaMm / 25.4 * 72)), int(std::lround(vyskaMm / 25.4 * 72)));
    return QPageSize(body, QString(), QPageSize::ExactMatch);
}

QString TextPrubehu(size_t i, size_t pocet) {
    return QStringLiteral("Probíhá export do PDF, prosím počkejte na jeho dokončení (%1 z %2)...").arg(i).arg(pocet);
}

// A file name not yet used by this export: " 2", " 3", ... before ".pdf".
QString VolnyNazev(const QString &cesta, const QSet<QString> &pouzite) {
    if (!pouzite.contains(cesta)) return cesta;
    const QString zaklad = cesta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? cesta.left(cesta.size() - 4)
                                                                                        : cesta;
    for (int i = 2;; ++i) {
        const QString c = zaklad + QLatin1Char(' ') + QString::number(i) + QStringLiteral(".pdf");
        if (!pouzite.contains(c)) return c;
    }
}

}  // namespace

namespace ExportPdf {

QString ZakladNazvu(const tProjekt *pr) {
    const QString z = pr ? QFileInfo(pr->NazevSouboru).completeBaseName() : QString();
    return z.isEmpty() ? QStringLiteral("projekt") : z;
}

QString NazevSouboru(const tProjekt *pr, const tRozvrzeniTiskuSeznamSerazeny &seznam, size_t i, bool viceSouboru,
                     const QString &predmet) {
    QString nazev = ZakladNazvu(pr);
    if (viceSouboru && i < seznam.size())
        nazev += QStringLiteral(" - ") + UNI::NahradNeplatneZnaky(seznam[i]->Nazev);
    else if (!viceSouboru && seznam.size() == 1 && !predmet.isEmpty())
        nazev += QStringLiteral(" - ") + UNI::NahradNeplatneZnaky(predmet);
    return nazev + QStringLiteral(".pdf");
}

QByteArray XmpMetadata(const tNastaveniExportuPdf &n, bool pdfA) {
    const QString datum = QDateTime::currentDateTime().toOffsetFromUtc(QDateTime::currentDateTime().offsetFromUtc())
                              .toString(Qt::ISODate);
    QString x;
    x += QStringLiteral("<?xpacket begin='\xFEFF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n");
    x += QStringLiteral("<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
                        "<dc:format>application/pdf</dc:format>\n"
                        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n")
             .arg(XmlText(n.Titul));
    if (!n.Autor.isEmpty())
        x += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n").arg(XmlText(n.Autor));
    if (!n.Predmet.isEmpty())
        x += QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt>"
                            "</dc:description>\n")
                 .arg(XmlText(n.Predmet));
    x += QStringLiteral("</rdf:Description>\n");
    x += QStringLiteral("<rdf:Description rdf:about='' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
                        "<pdf:Producer>%1</pdf:Producer>\n")
             .arg(XmlText(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
    if (!n.KlicovaSlova.isEmpty())
        x += QStringLiteral("<pdf:Keywords>%1</pdf:Keywords>\n").arg(XmlText(n.KlicovaSlova));
    x += QStringLiteral("</rdf:Description>\n");
    x += QStringLiteral("<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
                        "<xmp:CreatorTool>%1</xmp:CreatorTool>\n<xmp:CreateDate>%2</xmp:CreateDate>\n"
                        "<xmp:ModifyDate>%2</xmp:ModifyDate>\n<xmp:MetadataDate>%2</xmp:MetadataDate>\n"
                        "</rdf:Description>\n")
             .arg(QString::fromLatin1(kCreator), datum);
    if (pdfA)
        x += QStringLiteral("<rdf:Description rdf:about='' xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/'>\n"
                            "<pdfaid:part>1</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n"
                            "</rdf:Description>\n");
    x += QStringLiteral("</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>");
    return x.toUtf8();
}

void ZapisPdf(QIODevice &cil, tProjekt *pr, const std::vector<tRozvrzeniTisku *> &rozvrzeni,
              const tNastaveniExportuPdf &n, const std::function<void(size_t)> &predStrankou,
              tPlatnoChybyPriVykreslovani *chyby, const std::function<void(double)> &postup) {
    for (const tRozvrzeniTisku *rt : rozvrzeni)
        if (rt->Sirka.Raw() <= 0 || rt->Vyska.Raw() <= 0)
            throw ExHortana(QStringLiteral("Rozvržení tisku \"%1\" nemá kladnou šířku a výšku, nelze je exportovat.")
                                .arg(rt->Nazev));
    const int32_t rozliseni = RozvrzeniTisku::RozliseniVykresleni(n.PouzitRozliseni);
    // Without JPEG the pictures stay lossless. With it the writer makes its own JPEG of a fixed
    // quality (the fastest way it has) and the output stores each one again at the chosen
    // quality on its way into the file.
    tPdfVystup vystup(cil, n.JpgPouzit ? std::clamp<int32_t>(n.JpgKvalita, 1, 100) : 0);
    // The writer puts the author, subject and keywords only into the XMP, which many readers
    // never show; the document opens with its page fitted to the viewer's window.
    vystup.Doplnit(n.Autor, n.Predmet, n.KlicovaSlova, true);
    vystup.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&vystup);
    pdf.setResolution(rozliseni);
    pdf.setPdfVersion(n.PdfA ? QPagedPaintDevice::PdfVersion_A1b : QPagedPaintDevice::PdfVersion_1_4);
    pdf.setTitle(n.Titul);
    pdf.setCreator(QString::fromLatin1(kCreator));
    pdf.setDocumentXmpMetadata(XmpMetadata(n, n.PdfA));
    QPainter painter;
    bool prvni = true;
    // How far the page got: the share of the plan's elements drawn so far, never going back
    // (a page may draw several plan areas, each of them all elements).
    size_t strana = 0;
    double vStrance = 0;
    bool hlasi = false;
    const auto hlasPostup = [&](double podilStrany) {
        // A report comes once at a time: a window repainted meanwhile draws nothing for print.
        if (!postup || hlasi) return;
        hlasi = true;
        try {
            postup((double(strana) + podilStrany) / double(rozvrzeni.size()));
        } catch (...) {
            hlasi = false;
            throw;
        }
        hlasi = false;
    };
    // The drawing of the elements is most of a page; the rest is writing it into the file.
    constexpr double kPodilKresleni = 0.95;
    // The writer packs a page and writes it out when the next one begins or the painter ends,
    // which takes a while on a large plan: meanwhile each piece it writes lets the windows
    // repaint and notes "Storno", which takes effect once the writer is done (nothing may be
    // thrown through it).
    std::exception_ptr preruseno;
    const auto piseStranku = [&](const auto &krok) {
        // The writer writes in many small pieces: the windows repaint at the first of them and
        // then every 50 ms or 16 kB, whichever comes first, not on each piece.
        QElapsedTimer odHlaseni;
        qint64 prijatoPriHlaseni = 0;
        vystup.PriZapisu([&] {
            if (preruseno) return;
            if (odHlaseni.isValid() && odHlaseni.elapsed() < 50 && vystup.Prijato() - prijatoPriHlaseni < 16 * 1024)
                return;
            odHlaseni.start();
            prijatoPriHlaseni = vystup.Prijato();
            try {
                hlasPostup(kPodilKresleni);
            } catch (...) {
                preruseno = std::current_exception();
            }
        });
        const bool v = krok();
        vystup.PriZapisu({});
        return v;
    };
    struct tPostupBehemStranek {
        CastiObrazu::tPostupTisku predtim;
        explicit tPostupBehemStranek(CastiObrazu::tPostupTisku f) : predtim(CastiObrazu::NastavPostupTisku(std::move(f))) {}
        ~tPostupBehemStranek() { CastiObrazu::NastavPostupTisku(std::move(predtim)); }
    } postupBehemStranek(postup ? CastiObrazu::tPostupTisku([&](int hotovo, int celkem) {
        if (celkem <= 0) return;
        vStrance = std::max(vStrance, double(hotovo) / double(celkem));
        hlasPostup(vStrance * kPodilKresleni);
    })
                                : CastiObrazu::tPostupTisku());
    for (size_t i = 0; i < rozvrzeni.size(); ++i) {
        const tRozvrzeniTisku *rt = rozvrzeni[i];
        strana = i;
        vStrance = 0;
        if (predStrankou) predStrankou(i);
        double sirkaMm, vyskaMm;
        RozmerStranky(*rt, n, sirkaMm, vyskaMm);
        // Size and zero margins must be set before the page begins (QPdfWriter's default
        // margins are 10 points).
        pdf.setPageLayout(QPageLayout(VelikostStrankyVBodech(sirkaMm, vyskaMm), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        if (prvni) {
            if (!painter.begin(&pdf))
                throw ExHortana(QStringLiteral("Dokument PDF se nepodařilo vytvořit."));
            painter.setRenderHint(QPainter::LosslessImageRendering, !n.JpgPouzit);
            prvni = false;
        } else {
            // The page before is written out now, at the share it reached.
            strana = i - 1;
            const bool pridana = piseStranku([&] { return pdf.newPage(); });
            strana = i;
            if (preruseno) {
                painter.end();
                std::rethrow_exception(preruseno);
            }
            if (!pridana) {
                painter.end();
                throw ExHortana(QStringLiteral("Do dokumentu PDF se nepodařilo přidat stránku."));
            }
        }
        tInfoOStrance s;
        s.PripravInfoOStranceProExport(sirkaMm, vyskaMm, n.OkrajLevyMm.Double(), n.OkrajHorniMm.Double(), rozliseni);
        // The chosen margins are where the sheet begins on its page.
        s.PouzitOkrajL1Mm = s.PouzitOkrajL3Mm = n.OkrajLevyMm;
        s.PouzitOkrajP1Mm = s.PouzitOkrajP3Mm = n.OkrajPravyMm;
        s.PouzitOkrajH1Mm = s.PouzitOkrajH3Mm = n.OkrajHorniMm;
        s.PouzitOkrajD1Mm = s.PouzitOkrajD3Mm = n.OkrajDolniMm;
        s.OkrajLevyMm = s.OkrajHorniMm = Currency();
        s.PresneOkraje = true;
        try {
            rt->VytiskniJednuStrankuNaPainter(painter, 1, s, pr, false, chyby);
        } catch (...) {
            painter.end();
            throw;
        }
        // A full disk shows at once, not after the last page.
        if (!vystup.Chyba().isEmpty()) {
            painter.end();
            break;
        }
        try {
            hlasPostup(kPodilKresleni);
        } catch (...) {
            painter.end();
            throw;
        }
    }
    const bool ukonceno = prvni || !painter.isActive() || piseStranku([&] { return painter.end(); });
    if (preruseno) std::rethrow_exception(preruseno);
    if (!ukonceno && vystup.Chyba().isEmpty())
        throw ExHortana(QStringLiteral("Dokument PDF se nepodařilo dokončit."));
    if (!vystup.Dokonci())
        throw ExHortana(QStringLiteral("Dokument PDF se nepodařilo zapsat (%1).").arg(vystup.Chyba()));
    strana = rozvrzeni.size();
    hlasPostup(0);
}

QByteArray VytvorPdf(tProjekt *pr, const std::vector<tRozvrzeniTisku *> &rozvrzeni, const tNastaveniExportuPdf &n) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // A note says how far the export is; the user waits for it to end.
    std::unique_ptr<tHlaseniOPrubehu> prubeh;
    ZapisPdf(buffer, pr, rozvrzeni, n, [&](size_t i) {
        const QString text = TextPrubehu(i + 1, rozvrzeni.size());
        if (prubeh) prubeh->Text(text);
        else prubeh = std::make_unique<tHlaseniOPrubehu>(text);
    });
    return data;
}

tVysledek Export_Pdf1(tProjekt *pr, tRozvrzeniTisku *rt, IExportPdfUi &ui) {
    tRozvrzeniTiskuSeznamSerazeny seznam;
    if (rt) seznam.push_back(rt);
    return Export_Pdf2(pr, &seznam, false, ui);
}

tVysledek Export_Pdf2(tProjekt *pr, const tRozvrzeniTiskuSeznamSerazeny *seznam, bool viceSouboru,
                      IExportPdfUi &ui) {
    tVysledek v;
    if (!seznam || seznam->empty()) return v;
    tNastaveniExportuPdf n;
    if (!ui.Nastaveni(*seznam, pr, viceSouboru, n)) return v;

    QString slozka = pr ? pr->Slozky.SlozkaExportPdf : QString();
    // A project never saved has only its default name, no folder: a folder taken from that
    // name would be whatever folder the program happened to start in.
    if (slozka.isEmpty() && pr && QFileInfo(pr->NazevSouboru).isAbsolute())
        slozka = QFileInfo(pr->NazevSouboru).absolutePath();
    if (slozka.isEmpty() || !QDir(slozka).exists()) slozka = SlozkaBezProjektu();
    QString cesta = QDir(slozka).filePath(NazevSouboru(pr, *seznam, 0, viceSouboru, n.Predmet));
    if (!ui.UlozitJako(cesta)) return v;
    slozka = QFileInfo(cesta).absolutePath();
    if (pr) pr->Slozky.SlozkaExportPdf = slozka;

    auto hodiny = std::make_unique<tPresypaciHodiny>();
    const size_t pocet = seznam->size();
    // The progress note shows only while a file is written: a question about a file (replace
    // it? try again?) stands alone in front of the program, to be read and answered, and the
    // note comes back once it is answered.
    std::unique_ptr<tHlaseniOPrubehu> prubeh;
    const auto ukazPrubeh = [&](size_t hotovo) {
        const QString text = TextPrubehu(hotovo, pocet);
        if (prubeh) prubeh->Text(text);
        else prubeh = std::make_unique<tHlaseniOPrubehu>(text);
    };
    // The legends and labels show the plant numbers of the project as it is now, as on paper.
    if (pr) {
        // Numbers that change are an undo step of their own.
        pr->PrepocitejCislaRostlinKrokem();
        pr->PrekresliVsechny(false);
        pr->AktualizovatSeznamRostlin();
    }
    bool prepsatVse = false;
    QSet<QString> pouzite;
    tPlatnoChybyPriVykreslovani chyby;
    size_t i = 0;
    while (i < pocet) {
        std::vector<tRozvrzeniTisku *> stranky;
        if (viceSouboru)
            stranky.push_back((*seznam)[i]);
        else
            stranky.assign(seznam->begin(), seznam->end());
        if (i > 0) cesta = QDir(slozka).filePath(NazevSouboru(pr, *seznam, i, viceSouboru, n.Predmet));
        // Two layouts of one name would write one file twice.
        cesta = VolnyNazev(cesta, pouzite);
        while (!prepsatVse && QFileInfo::exists(cesta)) {
            prubeh.reset();
            const int odpoved = UNI::DotazAnoNeStornoVse(
                QStringLiteral("Soubor %1 již existuje. Chcete jej přepsat?").arg(QDir::toNativeSeparators(cesta)));
            if (odpoved == 1) break;
            if (odpoved == 2) {
                prepsatVse = true;
                break;
            }
            if (odpoved != 0) return v;
            if (!ui.UlozitJako(cesta)) return v;
            slozka = QFileInfo(cesta).absolutePath();
            if (pr) pr->Slozky.SlozkaExportPdf = slozka;
        }
        const size_t prvniStrana = i;
        ukazPrubeh(prvniStrana);
        // Written beside the target, page by page, and renamed over it only when complete;
        // a failure or a cancel removes the unfinished file and leaves the old one as it was.
        try {
            UNI::NahradSouborBezpecneZCesty(
                cesta,
                [&](const QString &docasny) {
                    QFile f(docasny);
                    while (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                        prubeh.reset();
                        const QString zprava =
                            QStringLiteral("Soubor \"%1\" nelze vytvořit: %2")
                                .arg(QDir::toNativeSeparators(cesta), f.errorString());
                        if (UNI::DotazOpakovat(
                                QStringLiteral("Došlo k níže uvedené chybě, chcete pokus opakovat?\r\r%1").arg(zprava)) !=
                            1)
                            throw ExAbort();
                        ukazPrubeh(prvniStrana);
                    }
                    // The bar moves with the elements drawn; "Storno" stops the export at the
                    // next report.
                    ZapisPdf(
                        f, pr, stranky, n, [&](size_t j) { ukazPrubeh(prvniStrana + j + 1); }, &chyby,
                        [&](double podil) {
                            const double celkem =
                                (double(prvniStrana) + podil * double(stranky.size())) / double(pocet);
                            if (prubeh && prubeh->Postup(celkem, true)) throw ExAbort();
                        });
                    if (!f.flush())
                        throw ExHortana(QStringLiteral("Soubor \"%1\" se nepodařilo zapsat (%2).")
                                            .arg(QDir::toNativeSeparators(cesta), f.errorString()));
                    f.close();
                },
                false);
        } catch (const ExAbort &) {
            // Cancelled: the files finished so far stay, nothing is reported.
            return v;
        }
        pouzite.insert(cesta);
        v.PocetRozvrzeni += int32_t(stranky.size());
        ++v.PocetSouboru;
        v.Soubory << cesta;
        i += stranky.size();
    }
    // The work is done: the progress note and the hourglass go before anything is said, or
    // the note would stay on screen behind the messages.
    prubeh.reset();
    hodiny.reset();
    // What could not be drawn (a missing picture file) is said once for the whole export.
    if (!chyby.isEmpty()) {
        chyby.removeDuplicates();
        UNI::ZobrazUpozorneni(chyby.TextProZobrazeni());
    }
    v.Provedeno = true;
    if (n.PoExportuOtevrit)
        for (const QString &s : v.Soubory) ui.Otevri(s);
    UNI::ZobrazUpozorneni(QStringLiteral("Export do .PDF dokončen.\r\rPočet rozvržení tisku: %1\r"
                                         "Počet vytvořených souborů: %2")
                              .arg(v.PocetRozvrzeni)
                              .arg(v.PocetSouboru));
    return v;
}

}  // namespace ExportPdf
