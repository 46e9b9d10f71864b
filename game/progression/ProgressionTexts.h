#pragma once

#include <string>
#include <vector>

namespace quill {

/// The words of the progression panels that a designer edits: titles, row names and button
/// labels (content/config/missions.json, "texts"). Keys absent from the file keep these.
struct ProgressionTexts {
    std::string taskTitle = "Star Tasks";
    /// The task panel's rows: cash desk, lines 1, 2 and 3.
    std::vector<std::string> taskRows = {"Cash Desk", "Jelly Cake", "Caramel Cake", "Ice Cream Cake"};
    std::string claim = "Claim";
    std::string find = "Find";
    std::string focusHint = "Tap to go back";
    std::string income = "Income";
    std::string cycleTime = "Cycle time";
    std::string upgrade = "Upgrade";
    std::string deskTitle = "Cash Desk";
    std::string processTime = "Serving time";
    std::string cashiers = "Cashiers";
    std::string hire = "Hire";
    std::string bonusTitle = "Bonus Money";
    std::string watch = "Watch ad";

    template <class V>
    void Fields(V& v) {
        v("taskTitle", taskTitle);
        v("taskRows", taskRows);
        v("claim", claim);
        v("find", find);
        v("focusHint", focusHint);
        v("income", income);
        v("cycleTime", cycleTime);
        v("upgrade", upgrade);
        v("deskTitle", deskTitle);
        v("processTime", processTime);
        v("cashiers", cashiers);
        v("hire", hire);
        v("bonusTitle", bonusTitle);
        v("watch", watch);
    }
};

}  // namespace quill
