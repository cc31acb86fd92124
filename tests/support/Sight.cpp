/*
 * Flattens the display tree into a list of what is showing, and answers the other questions from
 * that list. A parent comes before its children and siblings keep their order, so a later node is
 * drawn over an earlier one. Text and picture queries narrow the list by type.
 */
#include "support/Sight.h"

#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace support {
namespace {

using namespace engine;

void collect(Node& node, std::vector<Node*>& nodes) {
    // Returning here leaves out the whole subtree, since children of a hidden or fully transparent
    // node do not show either.
    if (!node.visible || node.alpha <= 0)
        return;
    nodes.push_back(&node);
    if (const auto* container = dynamic_cast<Container*>(&node))
        for (Node* child : container->childList())
            collect(*child, nodes);
}

bool bears(const Node& node, const std::string& label) {
    const auto* field = dynamic_cast<const TextField*>(&node);
    const auto* image = dynamic_cast<const Image*>(&node);
    // The match is exact, including case; a node that is neither text nor image can match by name
    // only.
    return node.name == label || (field && field->text() == label) ||
           (image && image->texture().name() == label);
}

} // namespace

std::vector<Node*> visibleNodes(Node* within) {
    std::vector<Node*> nodes;
    // The parents of within are not examined, so its content is listed even when one of them is
    // hidden.
    collect(within ? *within : runtime().stage, nodes);
    return nodes;
}

Node* findLabelled(const std::string& label, Node* within) {
    Node* topmost = nullptr;
    for (Node* node : visibleNodes(within))
        if (bears(*node, label))
            topmost = node;
    return topmost;
}

std::vector<std::string> textsIn(Node* within) {
    std::vector<std::string> texts;
    for (const TextField* field : findAll<TextField>(within))
        texts.push_back(field->text());
    return texts;
}

std::vector<std::string> picturesIn(Node* within) {
    std::vector<std::string> names;
    for (const Image* image : findAll<Image>(within))
        names.push_back(image->texture().name());
    return names;
}

} // namespace support
