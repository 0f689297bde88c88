#include "core/UNI.h"

#include <algorithm>
#include <cstring>

#include "core/Kodovani.h"

namespace {

// Reads count bytes; what the stream no longer holds is left zero.
void NactiDoplnNulami(TStream &s, void *buffer, int64_t count) {
    if (count <= 0) return;
    const int64_t got = std::max<int64_t>(0, s.Read(buffer, count));
    if (got < count) std::memset(static_cast<char *>(buffer) + got, 0, size_t(count - got));
}

// The Int32 count in front of a string or an array, checked to fit into what is left.
// A string's count must be there whole; an array's count missing at the very end of the
// data reads as 0 (an empty array), as it always has.
int32_t NactiPocet(TStream &s, int64_t velikostPolozky, bool prisne) {
    const auto n = prisne ? ReadValueStrict<int32_t>(s) : ReadValue<int32_t>(s);
    if (n > 0) CheckCount(s, n, velikostPolozky);
    return n;
}

QByteArray NactiPole8(TStream &s, int n) {
    QByteArray b(n, '\0');
    NactiDoplnNulami(s, b.data(), n);
    return b;
}

} // namespace

namespace UNI {

void ZapisString(TStream &s, const QString &text) {
    const auto n = static_cast<int32_t>(text.size());
    WriteValue<int32_t>(s, n);
    s.WriteBuffer(text.constData(), int64_t(n) * 2);
}

void NactiString(TStream &s, bool ansi, QString &text) {
    if (ansi) {
        NactiAnsiString(s, text);
        return;
    }
    const int32_t n = NactiPocet(s, 2, true);
    if (n <= 0) {
        // An empty string stays as it is (a new element's texts are empty and own no buffer);
        // a text of its own keeps its buffer for the next string read into the same variable.
        if (!text.isEmpty()) text.resize(0);
        return;
    }
    const int64_t bajtu = int64_t(n) * 2;
    // In memory the characters are taken where they lie; a text equal to the one there (the
    // default an element was made with) is kept as it is, shared, without a new string.
    const unsigned char *p = s.PohledVPameti(bajtu);
    if (p && text.size() == n && std::memcmp(p, text.constData(), size_t(bajtu)) == 0) return;
    // The characters are copied once, straight into the string; a string of its own that is
    // large enough already (a reader reusing one variable) takes them without a new allocation.
    if (text.isDetached() && text.capacity() >= n) {
        text.resize(n);
    } else {
        QString t(n, Qt::Uninitialized);
        text.swap(t);
    }
    if (p) std::memcpy(text.data(), p, size_t(bajtu));
    else NactiDoplnNulami(s, text.data(), bajtu);
}

QString NactiString(TStream &s, bool ansi) {
    QString t;
    NactiString(s, ansi, t);
    return t;
}

void ZapisAnsiString(TStream &s, const QString &text) {
    ZapisBajty(s, Kodovani::Na1250(text));
}

void NactiAnsiString(TStream &s, QString &text) {
    const int32_t n = NactiPocet(s, 1, true);
    if (n <= 0) {
        text.clear();
        return;
    }
    text = Kodovani::Z1250(NactiPole8(s, n));
}

QString NactiAnsiString(TStream &s) {
    QString t;
    NactiAnsiString(s, t);
    return t;
}

namespace {
QByteArray NactiPevnePole(TStream &s, int n) {
    const int delka = ReadValue<uint8_t>(s);
    QByteArray b = NactiPole8(s, n);
    b.truncate(std::min(delka, n));
    return b;
}
} // namespace

void NactiShortString(TStream &s, int n, QString &text) {
    if (n < 1) {
        text.clear();
        return;
    }
    text = Kodovani::Z1250(NactiPevnePole(s, n));
}

void NactiShortStringKamenicky(TStream &s, int n, QString &text) {
    if (n < 1) {
        text.clear();
        return;
    }
    text = Kodovani::ZKamenickeho(NactiPevnePole(s, n));
}

QByteArray KamenickyNa1250Ansi(const QByteArray &text) { return Kodovani::KamenickyNa1250(text); }

QString KamenickyNa1250(const QByteArray &text) { return Kodovani::ZKamenickeho(text); }

int32_t NactiInteger(TStream &s) { return ReadValue<int32_t>(s); }

void ZapisInteger(TStream &s, int32_t value) { WriteValue<int32_t>(s, value); }

TAlphaColor NactiBarvuPalety(TStream &s) {
    const uint8_t i = ReadValue<uint8_t>(s);
    switch (i) {
    case 255: return 0;
    case 254: return 1;
    case 253: return 2;
    default: return Barva::PaletaBgra[i];
    }
}

void ZapisPoleDouble(TStream &s, const std::vector<double> &pole) {
    const auto n = static_cast<int32_t>(pole.size());
    WriteValue<int32_t>(s, n);
    if (n > 0) s.WriteBuffer(pole.data(), int64_t(n) * int64_t(sizeof(double)));
}

void NactiPoleDouble(TStream &s, std::vector<double> &pole) {
    const int32_t n = NactiPocet(s, sizeof(double), false);
    if (n <= 0) {
        pole.clear();
        return;
    }
    pole.assign(size_t(n), 0.0);
    NactiDoplnNulami(s, pole.data(), int64_t(n) * int64_t(sizeof(double)));
}

void ZapisBajty(TStream &s, const QByteArray &bajty) {
    const auto n = static_cast<int32_t>(bajty.size());
    WriteValue<int32_t>(s, n);
    if (n > 0) s.WriteBuffer(bajty.constData(), n);
}

void NactiBajty(TStream &s, QByteArray &bajty) {
    const int32_t n = NactiPocet(s, 1, false);
    if (n <= 0) {
        bajty.clear();
        return;
    }
    bajty = NactiPole8(s, n);
}

void PreskocBajty(TStream &s, int64_t n) {
    if (n > 0) s.Seek(n, tSeekOrigin::soCurrent);
}

void NactiBlok(TStream &s, void *buffer, int64_t velikost, int64_t ulozeno) {
    if (velikost <= 0) {
        PreskocBajty(s, ulozeno);
        return;
    }
    const int64_t cist = std::clamp<int64_t>(ulozeno, 0, velikost);
    const int64_t got = cist > 0 ? std::max<int64_t>(0, s.Read(buffer, cist)) : 0;
    std::memset(static_cast<char *>(buffer) + got, 0, size_t(velikost - got));
    if (ulozeno > velikost) PreskocBajty(s, ulozeno - velikost);
}

} // namespace UNI
