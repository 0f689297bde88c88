#include "printing/PdfVystup.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <algorithm>
#include <zlib.h>

namespace {
const QByteArray kObrazek = QByteArrayLiteral("/Subtype /Image");
const QByteArray kZacatekDat = QByteArrayLiteral(">>\nstream\n");
const QByteArray kTabulka = QByteArrayLiteral("xref\n0 ");
// The writer's document information (title, creator, producer, date) and its catalogue.
const QByteArray kInfo = QByteArrayLiteral("\n/Producer (");
const QByteArray kKatalog = QByteArrayLiteral("/Type /Catalog\n");
// What a write may end inside of and must wait for the next one.
const qsizetype kNejdelsiZnacka = std::max({kObrazek.size(), kTabulka.size(), kInfo.size(), kKatalog.size()});
// A dictionary longer than this is no picture's dictionary as the writer makes it.
constexpr qsizetype kNejdelsiSlovnik = 64 * 1024;
// The length object follows the picture's data at once.
constexpr qsizetype kNejdaleDelka = 4096;

// The value of "/Klic cislo" in a dictionary, -1 without one.
int Cislo(const QByteArray &slovnik, const char *klic) {
    const QRegularExpression re(QStringLiteral("%1\\s+(\\d+)").arg(QRegularExpression::escape(QLatin1String(klic))));
    const auto m = re.match(QString::fromLatin1(slovnik));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
// A text string as every reader takes it: UTF-16 big-endian behind its mark, in hex digits.
QByteArray TextPdf(const QString &t) {
    QByteArray v = "<FEFF";
    for (const QChar c : t) v += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return v + '>';
}
}  // namespace

struct tPdfVystup::tObrazek {
    QByteArray Slovnik;  // as the writer wrote it, up to and with "stream\n"
    QByteArray Puvodni;  // the compressed bytes received so far
    QByteArray Pixely;   // width x height x 3
    bool Dct = false;    // the writer's own JPEG, to be stored again at the chosen quality
    qsizetype Hledano = 0;  // how far the end of a JPEG's data was looked for
    z_stream z{};
    bool zPripraven = false;
    int W = 0, H = 0, ObjektDelky = 0;
    ~tObrazek() {
        if (zPripraven) inflateEnd(&z);
    }
};

tPdfVystup::tPdfVystup(QIODevice &cil, int jpgKvalita) : fCil(cil), fKvalita(std::clamp(jpgKvalita, 0, 100)) {
    // Without a JPEG writer the pictures stay lossless.
    if (fKvalita > 0 && !QImageWriter::supportedImageFormats().contains("jpeg")) fKvalita = 0;
}

tPdfVystup::~tPdfVystup() = default;

void tPdfVystup::Doplnit(const QString &autor, const QString &predmet, const QString &klicovaSlova,
                         bool prizpusobitOknu) {
    fDoplnekInfo.clear();
    if (!autor.isEmpty()) fDoplnekInfo += "/Author " + TextPdf(autor) + '\n';
    if (!predmet.isEmpty()) fDoplnekInfo += "/Subject " + TextPdf(predmet) + '\n';
    if (!klicovaSlova.isEmpty()) fDoplnekInfo += "/Keywords " + TextPdf(klicovaSlova) + '\n';
    fDoplnekKatalog = prizpusobitOknu ? QByteArrayLiteral("/ViewerPreferences << /FitWindow true >>\n") : QByteArray();
}

void tPdfVystup::Vloz(qint64 n, const QByteArray &vlozeno) {
    Propust(n);
    Posli(vlozeno);
    // From the next byte of the writer on, every position moves by what was put in.
    fZlomy.emplace_back(fPrijato - fBuf.size(), fPosun);
}

void tPdfVystup::Posli(const char *data, qint64 len) {
    if (len <= 0 || !fChyba.isEmpty()) {
        fPosun += len;
        return;
    }
    if (fCil.write(data, len) != len)
        fChyba = fCil.errorString().isEmpty() ? QStringLiteral("zápis se nezdařil") : fCil.errorString();
    fPosun += len;
}

void tPdfVystup::Propust(qint64 n) {
    n = std::min<qint64>(n, fBuf.size());
    if (n <= 0) return;
    Posli(fBuf.constData(), n);
    fPosun -= n;  // passed unchanged: the positions keep their shift
    fBuf.remove(0, n);
}

qint64 tPdfVystup::writeData(const char *data, qint64 len) {
    // Nothing changed and nothing to change: the bytes need no look.
    if (fKvalita <= 0 && fDoplnekInfo.isEmpty() && fDoplnekKatalog.isEmpty() && fZlomy.empty() && fBuf.isEmpty() &&
        fStav == tStav::Bezny) {
        Posli(data, len);
        fPosun -= len;
        fPrijato += len;
    } else {
        fBuf.append(data, len);
        fPrijato += len;
        Zpracuj();
    }
    if (fPriZapisu) fPriZapisu();
    return len;
}

void tPdfVystup::ZacniObrazek(qint64 konecSlovniku) {
    auto o = std::make_unique<tObrazek>();
    o->Slovnik = fBuf.left(konecSlovniku);
    const QByteArray &s = o->Slovnik;
    o->W = Cislo(s, "/Width");
    o->H = Cislo(s, "/Height");
    const QRegularExpression delka(QStringLiteral("/Length\\s+(\\d+)\\s+0\\s+R"));
    const auto m = delka.match(QString::fromLatin1(s));
    o->ObjektDelky = m.hasMatch() ? m.captured(1).toInt() : -1;
    // Only colour pictures: masks and grey pictures keep what the writer made of them. The
    // writer's lossless ones are unpacked and stored as JPEG, its own JPEGs (of its fixed
    // quality) are stored again at the chosen one.
    const bool rgb = s.contains("/ColorSpace /DeviceRGB") && Cislo(s, "/BitsPerComponent") == 8 &&
                     !s.contains("/DecodeParms") && o->W > 0 && o->H > 0 && o->ObjektDelky > 0 &&
                     int64_t(o->W) * o->H <= int64_t(1) << 28;
    o->Dct = s.contains("/Filter /DCTDecode");
    if (!rgb || (!o->Dct && !s.contains("/Filter /FlateDecode"))) {
        Propust(konecSlovniku);
        fStav = tStav::Bezny;
        return;
    }
    if (o->Dct) {
        fBuf.remove(0, konecSlovniku);
        fPosun -= konecSlovniku;
        fObr = std::move(o);
        fStav = tStav::Data;
        return;
    }
    o->Pixely.resize(qsizetype(o->W) * o->H * 3);
    if (inflateInit(&o->z) != Z_OK) {
        Propust(konecSlovniku);
        fStav = tStav::Bezny;
        return;
    }
    o->zPripraven = true;
    o->z.next_out = reinterpret_cast<Bytef *>(o->Pixely.data());
    o->z.avail_out = uInt(o->Pixely.size());
    fBuf.remove(0, konecSlovniku);
    fPosun -= konecSlovniku;
    fObr = std::move(o);
    fStav = tStav::Data;
}

bool tPdfVystup::DokonciObrazek() {
    tObrazek &o = *fObr;
    QImage obr;
    if (o.Dct) {
        if (!obr.loadFromData(o.Puvodni, "JPEG") || obr.width() != o.W || obr.height() != o.H) return false;
    } else {
        obr = QImage(reinterpret_cast<const uchar *>(o.Pixely.constData()), o.W, o.H, 3 * o.W, QImage::Format_RGB888);
    }
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        QImageWriter w(&b, "jpeg");
        w.setQuality(fKvalita);
        if (!w.write(obr)) return false;
    }
    QByteArray slovnik = o.Slovnik;
    slovnik.replace("/Filter /FlateDecode", "/Filter /DCTDecode");
    o.Pixely.clear();
    o.Puvodni.clear();
    Posli(slovnik);
    Posli(jpeg);
    o.Slovnik = QByteArray::number(jpeg.size());  // from here on: the new length
    return true;
}

void tPdfVystup::Zpracuj() {
    for (;;) {
        switch (fStav) {
        case tStav::Bezny: {
            // The nearest place where something is to be done.
            enum { Nic, Obrazek, Tabulka, Info, Katalog } co = Nic;
            qsizetype kde = -1;
            const auto zvaz = [&](const QByteArray &znacka, decltype(co) c) {
                const qsizetype i = fBuf.indexOf(znacka);
                if (i >= 0 && (kde < 0 || i < kde)) {
                    kde = i;
                    co = c;
                }
            };
            if (fKvalita > 0) zvaz(kObrazek, Obrazek);
            zvaz(kTabulka, Tabulka);
            if (!fDoplnekInfo.isEmpty()) zvaz(kInfo, Info);
            if (!fDoplnekKatalog.isEmpty()) zvaz(kKatalog, Katalog);
            switch (co) {
            case Nic:
                // A marker may be cut between two writes: its start waits for the next one.
                Propust(fBuf.size() - kNejdelsiZnacka);
                return;
            case Tabulka:
                Propust(kde);
                fStav = tStav::Konec;
                return;
            case Obrazek:
                Propust(kde);
                fStav = tStav::Slovnik;
                break;
            case Info:
                Vloz(kde + 1, fDoplnekInfo);
                fDoplnekInfo.clear();
                break;
            case Katalog:
                Vloz(kde + kKatalog.size(), fDoplnekKatalog);
                fDoplnekKatalog.clear();
                break;
            }
            break;
        }
        case tStav::Slovnik: {
            const qsizetype j = fBuf.indexOf(kZacatekDat);
            if (j < 0) {
                if (fBuf.size() > kNejdelsiSlovnik) {
                    Propust(kObrazek.size());
                    fStav = tStav::Bezny;
                    break;
                }
                return;
            }
            ZacniObrazek(j + kZacatekDat.size());
            break;
        }
        case tStav::Data: {
            tObrazek &o = *fObr;
            if (o.Dct) {
                // The data end where the writer's length object says: the first place where
                // "endstream" follows and the length object holds the count of the bytes before.
                o.Puvodni.append(fBuf);
                fPosun -= fBuf.size();
                fBuf.clear();
                static const QByteArray kKonecDat = QByteArrayLiteral("\nendstream\nendobj\n");
                const QByteArray hlava = QByteArray::number(o.ObjektDelky) + " 0 obj\n";
                qsizetype t = o.Puvodni.indexOf(kKonecDat, std::max<qsizetype>(0, o.Hledano));
                bool nalezeno = false, cekat = false;
                while (t >= 0) {
                    const qsizetype h = t + kKonecDat.size();
                    const qsizetype e = o.Puvodni.indexOf("\nendobj", h + hlava.size());
                    if (o.Puvodni.size() < h + hlava.size() || e < 0) {
                        cekat = true;
                        break;
                    }
                    bool ok = false;
                    if (o.Puvodni.mid(h, hlava.size()) == hlava &&
                        o.Puvodni.mid(h + hlava.size(), e - h - hlava.size()).toLongLong(&ok) == t && ok) {
                        nalezeno = true;
                        break;
                    }
                    t = o.Puvodni.indexOf(kKonecDat, t + 1);
                }
                if (!nalezeno) {
                    o.Hledano = cekat ? t : std::max<qsizetype>(0, o.Puvodni.size() - kKonecDat.size());
                    return;
                }
                // What follows the data goes back to the buffer, for the length object.
                const QByteArray zbytek = o.Puvodni.mid(t);
                o.Puvodni.truncate(t);
                fBuf = zbytek;
                fPosun += zbytek.size();
                if (DokonciObrazek()) {
                    fStav = tStav::Delka;
                } else {
                    Posli(o.Slovnik);
                    Posli(o.Puvodni);
                    fObr.reset();
                    fStav = tStav::Bezny;
                }
                break;
            }
            o.z.next_in = reinterpret_cast<Bytef *>(fBuf.data());
            o.z.avail_in = uInt(fBuf.size());
            const int r = inflate(&o.z, Z_NO_FLUSH);
            const qsizetype spotrebovano = fBuf.size() - qsizetype(o.z.avail_in);
            o.Puvodni.append(fBuf.constData(), spotrebovano);
            fBuf.remove(0, spotrebovano);
            fPosun -= spotrebovano;
            bool hotovo = false, chyba = false;
            if (r == Z_STREAM_END) {
                hotovo = true;
            } else if (r == Z_OK) {
                if (fBuf.isEmpty()) return;
                if (spotrebovano == 0) chyba = true;
            } else if (r == Z_BUF_ERROR) {
                if (fBuf.isEmpty()) return;
                chyba = true;  // more pixels than the picture holds
            } else {
                chyba = true;
            }
            if (!hotovo && !chyba) break;
            if (hotovo && o.z.avail_out == 0 && DokonciObrazek()) {
                fStav = tStav::Delka;
                break;
            }
            // Anything unexpected: the picture goes on as the writer made it.
            Posli(o.Slovnik);
            Posli(o.Puvodni);
            fObr.reset();
            fStav = tStav::Bezny;
            break;
        }
        case tStav::Delka: {
            const QByteArray hlava = "\n" + QByteArray::number(fObr->ObjektDelky) + " 0 obj\n";
            const qsizetype k = fBuf.indexOf(hlava);
            const qsizetype e = k >= 0 ? fBuf.indexOf("\nendobj", k + hlava.size()) : -1;
            if (e < 0) {
                if (fBuf.size() > kNejdaleDelka) {
                    fChyba = QStringLiteral("neočekávaná podoba obrázku v dokumentu PDF");
                    Propust(fBuf.size());
                    fObr.reset();
                    fStav = tStav::Bezny;
                }
                return;
            }
            Propust(k + 1);
            // The length object starts where the writer's table says, moved by what the
            // picture's data changed.
            const qint64 zacatek = fPrijato - fBuf.size();
            fZlomy.emplace_back(zacatek, fPosun);
            const QByteArray novy = hlava.mid(1) + fObr->Slovnik;
            Posli(novy);
            // e counted from the buffer's start before the pass above.
            const qsizetype konec = e - (k + 1);
            fBuf.remove(0, konec);
            fPosun -= konec;
            fZlomy.emplace_back(fPrijato - fBuf.size(), fPosun);
            fObr.reset();
            ++fPocetJpeg;
            fStav = tStav::Bezny;
            break;
        }
        case tStav::Konec:
            return;
        }
    }
}

qint64 tPdfVystup::NovaPozice(qint64 puvodni) const {
    qint64 posun = 0;
    for (const auto &z : fZlomy) {
        if (z.first > puvodni) break;
        posun = z.second;
    }
    return puvodni + posun;
}

bool tPdfVystup::Dokonci() {
    // A picture still held when the writer has ended never found its end: its bytes are not
    // in the file, so the file is no document.
    if (fObr) {
        Propust(fBuf.size());
        fObr.reset();
        if (fChyba.isEmpty()) fChyba = QStringLiteral("obrázek v dokumentu PDF nebyl dokončen");
        return false;
    }
    if (fZlomy.empty()) {
        Propust(fBuf.size());
        return fChyba.isEmpty();
    }
    if (fStav != tStav::Konec) {
        Propust(fBuf.size());
        if (fChyba.isEmpty()) fChyba = QStringLiteral("dokument PDF nebyl dokončen");
        return false;
    }
    // The cross-reference table: every entry in use and the table's own position move with
    // the bytes before them.
    QList<QByteArray> radky = fBuf.split('\n');
    for (qsizetype i = 0; i < radky.size(); ++i) {
        QByteArray &r = radky[i];
        if (r.size() >= 18 && r[10] == ' ' && r[16] == ' ' && r[17] == 'n') {
            bool ok = false;
            const qint64 p = r.left(10).toLongLong(&ok);
            if (ok) r.replace(0, 10, QByteArray::number(NovaPozice(p)).rightJustified(10, '0'));
        } else if (r == "startxref" && i + 1 < radky.size()) {
            bool ok = false;
            const qint64 p = radky[i + 1].toLongLong(&ok);
            if (ok) radky[i + 1] = QByteArray::number(NovaPozice(p));
            ++i;
        }
    }
    fBuf = radky.join('\n');
    Propust(fBuf.size());
    return fChyba.isEmpty();
}
