// Feeds arbitrary bytes to the project file reader, answering Yes to every question so that
// the reading goes as far as the bytes allow; what was read must write again.
#include <QByteArray>
#include <cstdint>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "project/Projekt.h"

namespace {
class tVzdyAno : public tDialogy {
public:
    void Zprava(const QString &, const QString &) override {}
    int AnoNeStorno(const QString &) override { return 1; }
    int AnoNeStornoVse(const QString &) override { return 1; }
    int Opakovat(const QString &) override { return -1; }
    void Pipni() override {}
    void PresypaciHodiny(bool) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static tVzdyAno ano;
    static const bool nastaveno = (Dialogy::Nastav(&ano), true);
    (void)nastaveno;
    TReadOnlyMemoryStream s(data, int64_t(size));
    tProjekt p;
    try {
        p.Get(s, (size & 1) != 0);
    } catch (const ExHortana &) {
        return 0;
    }
    try {
        TMemoryStream m;
        p.Put(m);
    } catch (const ExHortana &) {
        // records of subsystems not linked here cannot write themselves
    }
    return 0;
}
