#pragma once
// Text metrics for the layouts of the recording canvas (ZaznamovyCanvas.h), for as long as
// an object of this class lives: the extent of a text of a font size relative to the layout's
// origin (Left, Top, Width, Height in project units, y up). Like a real back end's, a layout
// measures once, at its position when first asked. Without one the layouts have no metrics.
#include <QString>
#include <functional>

#include "canvas/UniCanvas.h"

using tMeritText = std::function<tUniCanvasTextMetrics(const QString &text, double velikost)>;

class tMetrikyZaznamu {
public:
    explicit tMetrikyZaznamu(tMeritText merit);
    ~tMetrikyZaznamu();
    tMetrikyZaznamu(const tMetrikyZaznamu &) = delete;
    tMetrikyZaznamu &operator=(const tMetrikyZaznamu &) = delete;
    // The metrics in force, or an empty function.
    static const tMeritText &Aktualni();

private:
    tMeritText fPredchozi;
};
