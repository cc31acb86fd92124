/*
 * Ranks the five fields by their saved test scores and picks matching phrases from an XML file in
 * the player's language. `getResult` queues the file, and once it has loaded `analyze` builds the
 * lines that the signal carries.
 */
#include "game/gameDatas/TestAnalyzer.h"

#include "game/Language.h"
#include "game/gameDatas/UserDataParser.h"

#include <algorithm>
#include <pugixml.hpp>

namespace zentavio {
namespace {

std::vector<std::string> analyze(const pugi::xml_node& data) {
    std::array ranking = Zentavio::FIELDS_ARR; // weakest first
    // Scores of 50, 20, 90, 70 and 40 put the second field at place 0, the fourth at 3 and the
    // third at 4. Equal scores keep the order of `FIELDS_ARR`.
    std::ranges::stable_sort(ranking, {}, [](std::string_view field) {
        return UserDataParser::retriveUnitTestVO(field).value_or(UnitTestVO{}).score;
    });
    const auto entry = [&](const char* section, int place) {
        // pugixml answers a missing element or attribute with empty text, so a gap in the file
        // only leaves a gap in the sentence.
        return data.child(section).child(std::string{ranking[place]}.c_str());
    };
    const std::string best = entry("strongField", 4).child_value();
    const std::string second = entry("strongField", 3).child_value();
    const std::string weakName = entry("weakField", 0).attribute("name").value();
    const std::string advice = entry("weakField", 0).child_value();
    const std::string& name = Zentavio::userData.userName;
    if (isKorean())
        return {name + "님은 " + best + "과 " + second + "이 뛰어나군요.",
                "하지만 " + weakName + "능력은 다른 분야에 비해 조금 떨어지는 편입니다.", advice};
    return {name + " are good at " + best + " and " + second + ".", "But " + weakName + " area is weak.",
            advice};
}

} // namespace

void TestAnalyzer::getResult() {
    const std::string file = "testResult_" + Zentavio::userData.language;
    texts.enqueue("/assets/" + file + ".xml");
    texts.loadQueue(*this, [this, file](double progress) {
        if (progress == 1 && !texts.hasFailed())
            signal.send(ANALYZE_COMPLETE, analyze(texts.getXml(file)));
    });
}

} // namespace zentavio
