/*
 * Turns the JSON text of a design into a slightly different one for the fuzzer. mutate_design
 * parses the text, lets MUTATOR edit the tree in place and prints it again. Each round first lists
 * the nodes of the tree, then runs one randomly picked change, which finds its targets in that
 * list. All randomness comes from one generator seeded by the caller, so the same text and seed
 * lead to the same edits.
 */
#include "fuzz/design_mutator.h"

#include <random>

#include <nlohmann/json.hpp>

#include "platform/catalog/catalog.h"

namespace {

using JSON = nlohmann::ordered_json;

class MUTATOR {
public:
    MUTATOR(JSON& design, unsigned seed) : m_design(design), m_random(seed) {}

    void mutate() {
        for (int changes = 1 + below(3); changes > 0; --changes) {
            // The list points into the tree, and the previous change may have erased or moved
            // nodes, so it is rebuilt before each change.
            m_nodes.clear();
            collect(m_design, "");
            // borrow_value stands here twice and is therefore picked 2 times in 6, the others once
            // in 6.
            constexpr void (MUTATOR::*CHANGES[])() = {&MUTATOR::change_number, &MUTATOR::borrow_value,
                                                      &MUTATOR::borrow_value,  &MUTATOR::reshape,
                                                      &MUTATOR::set_attribute, &MUTATOR::set_input};
            (this->*pick(CHANGES))();
        }
    }

private:
    struct NODE {
        JSON* value;
        std::string key;  // a list's elements have the list's
    };

    // Gives 0 to limit - 1, so limit must be at least 1.
    int64_t below(int64_t limit) { return std::uniform_int_distribution<int64_t>(0, limit - 1)(m_random); }

    // The range must not be empty. Picking from a container gives a reference to the element
    // itself, which lets reshape swap through it.
    template <typename RANGE>
    auto pick(RANGE&& range) -> decltype(*std::begin(range)) {
        return *std::next(std::begin(range), below(std::ssize(range)));
    }

    // Null when no node fits.
    template <typename TEST>
    const NODE* pick_node(TEST fits) {
        std::vector<const NODE*> fitting;
        for (const NODE& node : m_nodes) {
            if (fits(node)) {
                fitting.push_back(&node);
            }
        }
        return fitting.empty() ? nullptr : pick(fitting);
    }

    void collect(JSON& value, const std::string& key) {
        m_nodes.push_back({&value, key});
        // The test for a structured value ends the recursion: a number or string iterates as a
        // range of one that holds itself.
        for (auto child = value.begin(); value.is_structured() && child != value.end(); ++child) {
            collect(*child, value.is_object() ? child.key() : key);
        }
    }

    void change_number() {
        constexpr int64_t EXTREMES[] = {-1, 0, 255, 256, INT16_MAX, INT32_MAX, UINT32_MAX};
        // One time in four an extreme; otherwise 0 to 1 at the smallest shift and 0 to 63 at the
        // largest, which favours small numbers.
        if (const NODE* node = pick_node([](const NODE& n) { return n.value->is_number(); })) {
            *node->value = below(4) == 0 ? pick(EXTREMES) : below(int64_t{2} << below(6));
        }
    }

    // From another place that has the same key.
    void borrow_value() {
        const NODE& target = pick(m_nodes);
        // Never null, as the target itself fits. The value is copied before the assignment because
        // either node may lie within the other.
        const NODE* source =
            pick_node([&](const NODE& n) { return n.key == target.key && n.value->type() == target.value->type(); });
        *target.value = JSON(*source->value);
    }

    void reshape() {
        const NODE* node = pick_node([](const NODE& n) { return n.value->is_structured() && !n.value->empty(); });
        if (!node) {
            return;
        }
        JSON& value = *node->value;
        const auto child = std::next(value.begin(), below(std::ssize(value)));
        // A member of an object is always erased; an element of a list is erased or changes places
        // with a random one, possibly itself.
        if (value.is_object() || below(2) == 0) {
            value.erase(child);
        } else {
            std::swap(*child, pick(value));
        }
    }

    // An atom of a known type, or null.
    JSON* pick_atom(const CDB_ATOM_TYPE_INFO** type) {
        // contains is false for anything but an object, which skips the "atoms" list itself,
        // listed under the same key.
        const NODE* atom = pick_node([](const NODE& n) { return n.key == "atoms" && n.value->contains("type"); });
        if (!atom || !atom->value->at("type").is_string()) {
            return nullptr;
        }
        const auto number = CATALOG::get().atom_types.find(atom->value->at("type").get<std::string>());
        *type = number ? CATALOG::get().find_atom_type(*number) : nullptr;
        return *type ? atom->value : nullptr;
    }

    JSON make_value(const CGA_ATTRIBUTE& attribute) {
        constexpr int64_t LONGEST_BITS = 1 << 14;
        if (!attribute.get_named_values().empty()) {
            return pick(attribute.get_named_values()).name;
        }
        const int64_t span = attribute.get_greatest() - attribute.get_least() + 1;
        // The random shift favours numbers near the least: with a range of 0 to 255 and a shift of
        // 3, the limit is 16 and the number 0 to 15.
        const int64_t number = attribute.get_least() + below(std::min(span, int64_t{2} << below(32)));
        if (attribute.get_key().kind != CGA_KIND_BITVEC) {
            return attribute.get_key().kind == CGA_KIND_BOOL ? JSON(number != 0) : JSON(number);
        }
        // For a bit vector the number is the length of the text, cut at 16384, and the bits are
        // random.
        std::string bits(std::min(number, LONGEST_BITS), '0');
        std::ranges::generate(bits, [&] { return '0' + below(2); });
        return bits;
    }

    void set_attribute() {
        const CDB_ATOM_TYPE_INFO* type = nullptr;
        JSON* atom = pick_atom(&type);
        if (!atom || type->get_attributes().empty()) {
            return;
        }
        const CGA_ATTRIBUTE& attribute = *pick(type->get_attributes());
        JSON& values = (*atom)[cga_get_kind_name(attribute.get_key().kind)];
        // A kind that the atom lacks has just been added as null, which the subscript turns into
        // an object. Other types cannot take a named member and are left alone.
        if (values.is_null() || values.is_object()) {
            values[type->get_short_name(attribute)] = make_value(attribute);
        }
    }

    void set_input() {
        const CDB_ATOM_TYPE_INFO* type = nullptr;
        JSON* atom = pick_atom(&type);
        if (!atom || type->get_inputs().empty()) {
            return;
        }
        const auto& [port, width] = pick(type->get_inputs());
        JSON input{
            {"port", CATALOG::get().input_ports.get_name(port)}, {"bit", below(width)}, {"inverted", below(4) == 0}};
        // With a source, half of the inputs copy it, 3 in 8 are tied and 1 in 8 get neither. The
        // copy is taken before "inputs" is added below, since adding a member to an ordered object
        // may move the others and leave pointers in m_nodes dangling.
        const NODE* source = pick_node([](const NODE& n) { return n.key == "from"; });
        if (source && below(2) == 0) {
            input["from"] = *source->value;
        } else if (below(4) != 0) {
            input["tie"] = below(2) == 0 ? "vcc" : "gnd";
        }

        JSON& inputs = (*atom)["inputs"];
        if (!inputs.is_array()) {
            inputs = JSON::array();
        }
        // Earlier entries for the port go, whatever their bit, so the new one replaces them.
        const auto is_same_port = [&](const JSON& old) { return old.contains("port") && old["port"] == input["port"]; };
        inputs.erase(std::remove_if(inputs.begin(), inputs.end(), is_same_port), inputs.end());
        inputs.push_back(input);
    }

    JSON& m_design;
    std::mt19937 m_random;
    std::vector<NODE> m_nodes;
};

}  // namespace

std::optional<std::string> mutate_design(std::string_view text, unsigned seed) {
    constexpr int DEEPEST = 32;  // copying and printing a tree recurse
    // Returning false drops the value at that depth and keeps the rest of the tree.
    const auto is_shallow = [](int depth, JSON::parse_event_t /*event*/, JSON& /*value*/) { return depth < DEEPEST; };
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    JSON design = JSON::parse(text, is_shallow, false);
    if (!design.is_object()) {
        return std::nullopt;
    }
    MUTATOR(design, seed).mutate();
    return design.dump(-1, ' ', false, JSON::error_handler_t::replace);
}
