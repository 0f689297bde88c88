/*
 * Reads values out of a parsed QDom tree, and prepares raw XML bytes before parsing: control bytes
 * are blanked, the encoding is found and the bytes are decoded. The tree getters walk backslash
 * paths through NajdiUzel and treat an empty text like a missing node, so both give the caller's
 * default. On the raw side ZjistiKodovani yields a code page number that DekodujText takes. Both
 * rely on one static table, which the first reads from name to number and the second from number
 * to name.
 */
#include "core/XmlUtil2.h"

#include <QDomElement>
#include <QHash>
#include <QStringDecoder>

#include "core/Kodovani.h"
#include "core/Stream.h"

namespace XmlUtil2 {

// Cuts the qualified name at its first colon, so "wms:Layer" gives "Layer" and a name without a
// colon comes back whole. QDomNode::localName() would not do here, as it is empty in documents
// parsed without namespace processing.
QString LokalniJmeno(const QDomNode &uzel) {
    const QString n = uzel.nodeName();
    const qsizetype i = n.indexOf(u':');
    return i >= 0 ? n.mid(i + 1) : n;
}

// Each call uses up one step of the path and recurses with the rest. The search commits to the
// first child that matches and does not back out: for "A\B" with two A children, of which only the
// second holds a B, the result is a null node.
QDomNode NajdiUzel(const QDomNode &uzel, const QString &cesta) {
    if (uzel.isNull()) return {};
    const qsizetype lomitko = cesta.indexOf(u'\\');
    const QString prvni = lomitko >= 0 ? cesta.left(lomitko) : cesta;
    // An empty rest ends the descent, so "A" and "A\" both find A. An empty path matches no
    // element and gives a null node.
    const QString zbytek = lomitko >= 0 ? cesta.mid(lomitko + 1) : QString();
    for (QDomNode d = uzel.firstChild(); !d.isNull(); d = d.nextSibling()) {
        if (!d.isElement()) continue;
        if (LokalniJmeno(d).compare(prvni, Qt::CaseInsensitive) != 0) continue;
        return zbytek.isEmpty() ? d : NajdiUzel(d, zbytek);
    }
    return {};
}

namespace {
// In QDom an element has no value of its own, so its text is gathered from its descendants.
// Attributes and text nodes carry theirs in nodeValue().
QString Text(const QDomNode &uzel) {
    if (uzel.isElement()) return uzel.toElement().text();
    return uzel.nodeValue();
}
}  // namespace

QString DejHodnotuUzlu(const QDomNode &uzel, const QString &vychozi) {
    if (uzel.isNull()) return vychozi;
    const QString t = Text(uzel);
    return t.isEmpty() ? vychozi : t;
}

QString DejHodnotu(const QDomNode &uzel, const QString &cesta, const QString &vychozi) {
    return DejHodnotuUzlu(NajdiUzel(uzel, cesta), vychozi);
}

// Looks at direct children only, and appends without clearing, so one list can collect the values
// of several parents.
void DejHodnoty(const QDomNode &uzel, const QString &nazev, QStringList *seznam) {
    if (!seznam || uzel.isNull()) return;
    for (QDomNode d = uzel.firstChild(); !d.isNull(); d = d.nextSibling()) {
        if (!d.isElement() || LokalniJmeno(d).compare(nazev, Qt::CaseInsensitive) != 0) continue;
        const QString t = Text(d);
        if (!t.isEmpty()) seznam->append(t);
    }
}

QString DejAtribut(const QDomNode &uzel, const QString &cesta, const QString &atribut, const QString &vychozi) {
    // The empty path has to be caught here, because NajdiUzel would return a null node for it and
    // not the node itself.
    const QDomNode n = cesta.isEmpty() ? uzel : NajdiUzel(uzel, cesta);
    if (n.isNull() || !n.isElement()) return vychozi;
    const QDomElement e = n.toElement();
    // Attributes are found by their name as written, or by their local name.
    QString t = e.attribute(atribut);
    // An attribute that is present but empty also leads to the search by local name. That search
    // respects letter case, unlike the one for elements.
    if (t.isEmpty()) {
        const QDomNamedNodeMap a = e.attributes();
        for (int i = 0; i < a.count(); ++i)
            if (LokalniJmeno(a.item(i)) == atribut) t = a.item(i).nodeValue();
    }
    return t.isEmpty() ? vychozi : t;
}

// Works byte by byte and keeps the length. This suits 8-bit encodings and UTF-8, where a byte
// below 32 is never part of a longer character; in UTF-16 it would also hit the zero halves of
// plain letters. Tabs become spaces too.
void OpravRidiciZnaky(TMemoryStream *stream) {
    if (!stream) return;
    QByteArray &d = stream->Data();
    char *p = d.data();
    for (qsizetype i = 0; i < d.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for less
        // than 32, so accented letters would be wiped without the cast.
        const uchar c = uchar(p[i]);
        if (c < 32 && c != 10 && c != 13) p[i] = ' ';
    }
}

namespace {
// Built once, on the first call, and shared from then on. The keys are upper case and the lookup
// is exact, so a name must be upper-cased before it is looked up.
const QHash<QString, int> &TabulkaKodovani() {
    static const QHash<QString, int> tabulka = [] {
        QHash<QString, int> t;
        const std::pair<const char *, int> pevne[] = {
            {"IBM037", 37}, {"IBM437", 437}, {"IBM500", 500}, {"ASMO-708", 708}, {"DOS-720", 720}, {"IBM737", 737},
            {"IBM775", 775}, {"IBM850", 850}, {"IBM852", 852}, {"IBM855", 855}, {"IBM857", 857}, {"IBM00858", 858},
            {"IBM860", 860}, {"IBM861", 861}, {"DOS-862", 862}, {"IBM863", 863}, {"IBM864", 864}, {"IBM865", 865},
            {"CP866", 866}, {"IBM869", 869}, {"IBM870", 870}, {"WINDOWS-874", 874}, {"CP875", 875},
            {"SHIFT_JIS", 932}, {"GB2312", 936}, {"KS_C_5601-1987", 949}, {"BIG5", 950}, {"IBM1026", 1026},
            {"IBM01047", 1047}, {"UTF-16", 1200}, {"UNICODEFFFE", 1201}, {"JOHAB", 1361},
            {"MACINTOSH", 10000}, {"X-MAC-JAPANESE", 10001}, {"X-MAC-CHINESETRAD", 10002}, {"X-MAC-KOREAN", 10003},
            {"X-MAC-ARABIC", 10004}, {"X-MAC-HEBREW", 10005}, {"X-MAC-GREEK", 10006}, {"X-MAC-CYRILLIC", 10007},
            {"X-MAC-CHINESESIMP", 10008}, {"X-MAC-ROMANIAN", 10010}, {"X-MAC-UKRAINIAN", 10017},
            {"X-MAC-THAI", 10021}, {"X-MAC-CE", 10029}, {"X-MAC-ICELANDIC", 10079}, {"X-MAC-TURKISH", 10081},
            {"X-MAC-CROATIAN", 10082}, {"UTF-32", 12000}, {"UTF-32BE", 12001}, {"X-CHINESE-CNS", 20000},
            {"X-CP20001", 20001}, {"X-CHINESE-ETEN", 20002}, {"X-CP20003", 20003}, {"X-CP20004", 20004},
            {"X-CP20005", 20005}, {"X-IA5", 20105}, {"X-IA5-GERMAN", 20106}, {"X-IA5-SWEDISH", 20107},
            {"X-IA5-NORWEGIAN", 20108}, {"US-ASCII", 20127}, {"X-CP20261", 20261}, {"X-CP20269", 20269},
            {"IBM273", 20273}, {"IBM277", 20277}, {"IBM278", 20278}, {"IBM280", 20280}, {"IBM284", 20284},
            {"IBM285", 20285}, {"IBM290", 20290}, {"IBM297", 20297}, {"IBM420", 20420}, {"IBM423", 20423},
            {"IBM424", 20424}, {"X-EBCDIC-KOREANEXTENDED", 20833}, {"IBM-THAI", 20838}, {"KOI8-R", 20866},
            {"IBM871", 20871}, {"IBM880", 20880}, {"IBM905", 20905}, {"IBM00924", 20924}, {"EUC-JP", 20932},
            {"X-CP20936", 20936}, {"X-CP20949", 20949}, {"CP1025", 21025}, {"KOI8-U", 21866},
            {"ISO-8859-13", 28603}, {"ISO-8859-15", 28605}, {"X-EUROPA", 29001}, {"ISO-8859-8-I", 38598},
            {"ISO-2022-JP", 50220}, {"CSISO2022JP", 50221}, {"ISO-2022-KR", 50225}, {"X-CP50227", 50227},
            {"EUC-CN", 51936}, {"EUC-KR", 51949}, {"HZ-GB-2312", 52936}, {"GB18030", 54936},
            {"X-ISCII-DE", 57002}, {"X-ISCII-BE", 57003}, {"X-ISCII-TA", 57004}, {"X-ISCII-TE", 57005},
            {"X-ISCII-AS", 57006}, {"X-ISCII-OR", 57007}, {"X-ISCII-KA", 57008}, {"X-ISCII-MA", 57009},
            {"X-ISCII-GU", 57010}, {"X-ISCII-PA", 57011}, {"UTF-7", 65000}, {"UTF-8", 65001},
        };
        for (const auto &[n, k] : pevne) t.insert(QString::fromLatin1(n), k);
        // The regular runs of names are generated: i = 0 gives IBM01140 as 1140, and in the loops
        // below i = 0 gives WINDOWS-1250 as 1250 and i = 2 gives ISO-8859-2 as 28592.
        for (int i = 0; i <= 9; ++i) t.insert(QStringLiteral("IBM0114%1").arg(i), 1140 + i);
        for (int i = 0; i <= 8; ++i) t.insert(QStringLiteral("WINDOWS-125%1").arg(i), 1250 + i);
        for (int i = 1; i <= 9; ++i) t.insert(QStringLiteral("ISO-8859-%1").arg(i), 28590 + i);
        return t;
    }();
    return tabulka;
}
} // namespace

int KodovaStrankaJmena(const QString &nazev) { return TabulkaKodovani().value(nazev, -1); }

bool DekodujText(int stranka, const QByteArray &bajty, QString &text) {
    // Stateless makes an incomplete sequence at the end of the bytes an error instead of something
    // kept for a next call. The text is filled in even when the result is false.
    const auto prevod = [&](QStringDecoder d) {
        text = d.decode(bajty);
        return !d.hasError();
    };
    switch (stranka) {
    // The table gives UTF-8 and both UTF-16 forms the same numbers as these constants, so an
    // encoding found by its mark and one found by its name end in the same case.
    case kKodovaniUtf8: return prevod(QStringDecoder(QStringConverter::Utf8, QStringDecoder::Flag::Stateless));
    case kKodovaniUtf16Le: return prevod(QStringDecoder(QStringConverter::Utf16LE, QStringDecoder::Flag::Stateless));
    case kKodovaniUtf16Be: return prevod(QStringDecoder(QStringConverter::Utf16BE, QStringDecoder::Flag::Stateless));
    // Windows means little-endian by "UTF-32"; Latin-1 needs no outside decoder.
    case 12000: return prevod(QStringDecoder(QStringConverter::Utf32LE, QStringDecoder::Flag::Stateless));
    case 12001: return prevod(QStringDecoder(QStringConverter::Utf32BE, QStringDecoder::Flag::Stateless));
    case 28591: return prevod(QStringDecoder(QStringConverter::Latin1, QStringDecoder::Flag::Stateless));
    case kKodovaniAnsi:
    case 1250: text = Kodovani::Z1250(bajty); return true;
    default: break;
    }
    // Any other page of the table by its name (ISO-8859-2 from a Czech map server reads
    // differently from Windows-1250 in the very letters š, ť and ž).
    const QString nazev = TabulkaKodovani().key(stranka);
    // A number outside the table has an empty name here and goes straight to the Windows-1250
    // fallback.
    if (!nazev.isEmpty()) {
        QStringDecoder d(nazev.toLatin1().constData());
        // Which names have a decoder depends on the Qt build, so a page of the table may still be
        // unknown here and fall through to Windows-1250.
        if (d.isValid()) {
            text = d.decode(bajty);
            return true;
        }
    }
    text = Kodovani::Z1250(bajty);
    return true;
}

int ZjistiKodovani(TStream &stream, bool &vlastni) {
    vlastni = false;
    const int64_t pozice = stream.Position();
    unsigned char buf[96] = {};
    const int64_t n = stream.Read(buf, sizeof buf);
    // The caller decodes from the same place, byte-order mark included, so the position goes back
    // before any of the returns below.
    stream.Seek(pozice, tSeekOrigin::soBeginning);
    // The length tests keep the zero filling of a short read out of the comparison. A mark wins
    // over whatever the prolog says, and leaves vlastni false.
    if (n >= 3 && buf[0] == 0xEF && buf[1] == 0xBB && buf[2] == 0xBF) return kKodovaniUtf8;
    if (n >= 2 && buf[0] == 0xFF && buf[1] == 0xFE) return kKodovaniUtf16Le;
    if (n >= 2 && buf[0] == 0xFE && buf[1] == 0xFF) return kKodovaniUtf16Be;
    // The prolog's keywords are ASCII, so this decoding is enough to find them in 8-bit encodings
    // and UTF-8. Upper case serves both the search and the table's keys.
    QString text = Kodovani::Z1250(reinterpret_cast<const char *>(buf), qsizetype(n)).toUpper();
    const qsizetype i = text.indexOf(QStringLiteral("ENCODING"));
    if (i < 0) return kKodovaniAnsi;
    // Starting at ENCODING skips the quotes of the version before it. With single quotes turned
    // into double ones, encoding='utf-8' becomes ENCODING="UTF-8" and yields UTF-8, page 65001.
    text = text.mid(i).replace(u'\'', u'"');
    const qsizetype u1 = text.indexOf(u'"');
    const qsizetype u2 = u1 >= 0 ? text.indexOf(u'"', u1 + 1) : -1;
    QString nazev;
    // A name whose closing quote lies beyond the bytes read stays empty, is not found in the table
    // and so ends as ANSI.
    if (u1 >= 0 && u2 > u1) nazev = text.mid(u1 + 1, u2 - u1 - 1);
    // Blanks and control characters around the name do not count.
    while (!nazev.isEmpty() && nazev.front().unicode() <= 32) nazev.remove(0, 1);
    while (!nazev.isEmpty() && nazev.back().unicode() <= 32) nazev.chop(1);
    const int k = KodovaStrankaJmena(nazev);
    if (k < 0) return kKodovaniAnsi;
    vlastni = true;
    return k;
}

}  // namespace XmlUtil2
