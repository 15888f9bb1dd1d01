/*
 * Expands XML templates into a Blueprint: plans linked as parents and children, with attributes,
 * component parts and id scopes. Load splits a request into path and arguments and starts Include,
 * which opens a scope, settles the parameters and hands the root to Create. Create returns to
 * Include when there is a base, then Apply lays the element's own content on the plan and may
 * create children the same way. A base is thus complete before anything is laid over it. Plans and
 * scopes are held by address, so their containers must not move elements as they grow.
 */
#include "platform/scene/Blueprint.h"

#include <set>

#include "platform/core/Strings.h"
#include "platform/resources/Content.h"
#include "platform/scene/ReadValue.h"

namespace vq {
namespace {

// The requested template has depth 0, so a chain may go down to depth 24.
constexpr int kDeepestInclude = 24;
constexpr std::string_view kStylesFile = "ui/styles.xml";
// There is no underscore, so "$item_big" reads `item` and then the text "_big". A letter or digit
// right after a name needs braces, as in "${n}th".
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

const std::set<std::string_view> kObjectAttributes = {"name",  "tag",  "active", "at",   "angle",
                                                      "scale", "size", "anchor", "pivot"};
// A text attribute in neither set is passed on as an argument for the base, so a new directive has
// to be listed here as well.
const std::set<std::string_view> kDirectives = {"id",     "base", "slot", "into",    "if",      "unless",
                                                "repeat", "each", "step", "columns", "fragment"};

using Parameters = std::map<std::string, Node, std::less<>>;

struct TemplateCache {
    std::map<std::string, Node> files;
    // Keyed by the whole request as written, so "a?x=1" and "a?x=2" are separate blueprints.
    std::map<std::string, std::unique_ptr<Blueprint>, std::less<>> blueprints;
};

// The reference stays valid while further files are loaded, since a map does not move its
// elements. Include relies on that when it expands a base in the middle of a root.
const Node& LoadFile(std::string_view file) {
    auto& files = Shared<TemplateCache>().files;
    const std::string key = AsciiLower(file);
    const auto found = files.find(key);
    return found != files.end() ? found->second : files.emplace(key, ParseXml(file)).first->second;
}

/// Where an element is being expanded.
struct Place {
    IdScope* scope;
    std::vector<IdScope*> enclosing;  ///< The scopes around a repeat, which learn its ids too.
    Parameters parameters;
    int depth;

    /// The attribute with each $name and ${name} filled in.
    Node Fill(const Node& attribute) const {
        // "icon_${name}.svg" with `name` set to "gem" adds "icon_", then "gem", skips the name and
        // its two braces, and ends as "icon_gem.svg".
        Node filled = attribute.Piece("");
        filled.scope = scope;
        for (std::string_view rest = attribute.text; !rest.empty();) {
            const size_t dollar = rest.find('$');
            filled.text += rest.substr(0, dollar);
            if (dollar == rest.npos) break;
            rest.remove_prefix(dollar + 1);
            const bool braced = rest.starts_with('{');
            const std::string_view name = rest.substr(braced, rest.find_first_not_of(kNameCharacters, braced) - braced);
            const auto found = parameters.find(name);
            if (found == parameters.end()) attribute.Fail(fmt::format("no parameter ${}", name));
            filled.text += found->second.text;
            rest.remove_prefix(std::min(rest.size(), name.size() + (braced ? 2 : 0)));
            // The last test turns down "$a$b" when $a gave some text, because the value is then no
            // longer a single parameter.
            if (dollar == 0 && rest.empty() && filled.text == found->second.text) {
                // Handed on whole: references and errors belong to whoever wrote the value.
                filled = found->second;
                filled.name = attribute.name;
            }
        }
        return filled;
    }

    std::string Value(const Node& element, std::string_view name) const {
        const Node* attribute = element.Find(name);
        return attribute ? Fill(*attribute).text : "";
    }

    template <class T>
    T Value(const Node& element, std::string_view name, T value) const {
        if (const Node* attribute = element.Find(name)) ReadValue(Fill(*attribute), {}, value);
        return value;
    }

    // An absent `if` holds, but an empty one or "false" does not. `if="$badge"` therefore drops
    // the element when the parameter is empty, while "0" keeps it.
    bool Wants(const Node& element) const {
        const auto holds = [&](std::string_view name) {
            const std::string value = Value(element, name);
            return !value.empty() && value != "false";
        };
        return (!element.Find("if") || holds("if")) && !holds("unless");
    }

    /// A component's or a record's fields. Repeated child elements become a list; a parameter left empty sets nothing.
    Node Fields(const Node& element) const {
        Node fields = element.Piece("");
        fields.kind = Node::Kind::Record;
        for (const Node& child : element.children) {
            if (child.name == "if" || child.name == "unless") continue;
            if (child.kind == Node::Kind::Record) {
                // An unwanted child is left out before it is filled in, so its other attributes
                // may use parameters that do not exist.
                if (Wants(child)) Append(fields, Fields(child));
            } else if (Node value = Fill(child); !value.text.empty() || child.text.empty()) {
                // A value written as "" in the template is kept, and can so clear a field of the
                // base.
                fields.children.push_back(std::move(value));
            }
        }
        return fields;
    }

    static void Append(Node& fields, Node item) {
        const auto same = std::ranges::find(fields.children, item.name, &Node::name);
        if (same == fields.children.end()) return fields.children.push_back(std::move(item));
        // The first of several <Clip> elements is stored as a plain record. The second turns that
        // entry into a list of the same name and moves the first one inside.
        if (same->kind != Node::Kind::List) {
            Node first = std::exchange(*same, same->Piece(""));
            same->kind = Node::Kind::List;
            same->children.push_back(std::move(first));
        }
        same->children.push_back(std::move(item));
    }
};

class Expander {
public:
    explicit Expander(Blueprint& blueprint) : blueprint(blueprint) {}

    Plan& Include(const Node& reference, Parameters arguments, const IdScope* outer, int depth) {
        const std::string file = reference.text + ".xml";
        if (!Shared<Content>().Find(file)) reference.Fail("no template " + reference.text);
        // This is checked before the file is expanded, since a template that reaches itself as a
        // base or through a child would recurse without end.
        if (depth > kDeepestInclude) reference.Fail("templates include each other in a circle");
        const Node& root = LoadFile(file);
        if (root.name != "Object" && root.name != "Scene") root.Fail("a template starts with <Object> or <Scene>");

        // A scope for each use of a template keeps the ids of two uses apart.
        Place place{&blueprint.scopes.emplace_back(IdScope{outer}), {}, {}, depth};
        if (const Node* declared = root.Find("Params")) {
            for (const Node& parameter : declared->children) {
                // Declared arguments are taken out, and what is left goes on to Create for the
                // base. Defaults are filled in order, so one may use the parameters declared above
                // it.
                auto given = arguments.extract(parameter.name);
                place.parameters[parameter.name] = given ? std::move(given.mapped()) : place.Fill(parameter);
            }
        }
        Plan& plan = Create(root, place, std::move(arguments), /*isRoot=*/true);
        // "ui/kit/Button" gives the name "Button", in place of a name that came from the base.
        if (!root.Find("name")) Set(plan, "name", root.Piece(reference.text.substr(reference.text.rfind('/') + 1)));
        // This has to follow Create, which still needs the scope of the base in `inner`. That
        // scope stays reachable through `inherited`.
        plan.inner = place.scope;
        return plan;
    }

private:
    static void Set(Plan& plan, std::string_view name, Node value) {
        value.name = name;
        std::erase_if(plan.attributes.children, [&](const Node& old) { return old.name == name; });
        plan.attributes.children.push_back(std::move(value));
    }

    /// Attributes that are not an object's own are arguments for its base.
    Plan& Create(const Node& element, const Place& place, Parameters arguments, bool isRoot) {
        for (const Node& child : element.children) {
            if (child.kind != Node::Kind::Text || kDirectives.contains(child.name) ||
                kObjectAttributes.contains(child.name))
                continue;
            // emplace keeps an argument that is already there, so a caller's color="blue" wins
            // over the color="red" that the root gives to its own base.
            if (Node value = place.Fill(child); !value.text.empty() || child.text.empty())
                arguments.emplace(child.name, std::move(value));
        }
        Plan* plan = nullptr;
        if (const Node* base = element.Find("base")) {
            plan = &Include(place.Fill(*base), std::move(arguments), place.scope, place.depth + 1);
            // The ids of a root's base count as the template's own. For other elements they stay
            // behind the plan and are reached by a path such as "card/title".
            if (isRoot) place.scope->inherited = plan->inner;
        } else {
            // Without a base there is nobody left to take the remaining arguments, so the first by
            // name is reported.
            if (!arguments.empty()) arguments.begin()->second.Fail("unknown attribute or parameter");
            plan = &blueprint.plans.emplace_back();
            plan->index = Count(blueprint.plans) - 1;
        }
        if (const std::string id = place.Value(element, "id"); !id.empty()) {
            // This precedes Apply, so that a `name` attribute on the same element still wins over
            // the id.
            Set(*plan, "name", element.Piece(id));
            place.scope->ids[id].push_back(plan);
            // This lets the template around a repeat write "card[2]" for the third card, while
            // "card" inside a turn means its own.
            for (IdScope* scope : place.enclosing) scope->ids[id].push_back(plan);
        }
        Apply(*plan, element, place);
        return *plan;
    }

    void Apply(Plan& plan, const Node& element, const Place& place) {
        for (const Node& child : element.children) {
            if (child.kind == Node::Kind::Text) {
                if (!kObjectAttributes.contains(child.name)) continue;
                // An attribute that fills in as empty leaves the value of the base alone.
                if (Node value = place.Fill(child); !value.text.empty()) Set(plan, child.name, std::move(value));
            } else if (child.name == "Object") {
                AddChildren(plan, child, place);
            } else if (child.name == "Edit") {
                Edit(plan, child, place);
            } else if (child.name != "Params" && place.Wants(child)) {
                AddPart(plan, place.Fields(child));
            }
        }
        // The slot is set last because it may name a child created just above. Those children went
        // to the slot of the base, or to the plan itself if it had none.
        if (const Node* slot = element.Find("slot")) plan.slot = Targets(place.scope, place.Fill(*slot)).front();
    }

    // The result has at least one entry or Fail throws, which is why callers may use front().
    static std::vector<Plan*> Targets(const IdScope* scope, const Node& path) {
        std::vector<Plan*> targets = scope ? scope->Find(path.text) : std::vector<Plan*>{};
        if (targets.empty()) path.Fail("no object with the id " + path.text);
        return targets;
    }

    void Edit(Plan& plan, const Node& edit, const Place& place) {
        if (!edit.Find("id")) edit.Fail("needs the id of the object to change");
        if (!place.Wants(edit)) return;
        for (const Node& child : edit.children) {
            // The target is already expanded and can take no more arguments, so any other
            // attribute is refused.
            const bool known = kObjectAttributes.contains(child.name) || kDirectives.contains(child.name);
            if (child.kind == Node::Kind::Text && !known) child.Fail("unknown attribute");
        }
        // An id given by a repeat names several plans, and the edit is applied to all of them.
        // Without a base, the ids are those of the surrounding template.
        for (Plan* target : Targets(plan.inner ? plan.inner : place.scope, place.Fill(*edit.Find("id"))))
            Apply(*target, edit, place);
    }

    void AddChildren(Plan& plan, const Node& element, const Place& place) {
        if (!place.Wants(element)) return;
        const Node* into = element.Find("into");
        // Children go into the slot by default. `into="."` goes past it to the plan itself, and
        // any other value is an id inside the base.
        Plan* parent = plan.slot ? plan.slot : &plan;
        if (into) parent = into->text == "." ? &plan : Targets(plan.inner, place.Fill(*into)).front();
        if (element.Find("repeat") || element.Find("each")) return Repeat(*parent, element, place);
        Plan& child = Create(element, place, {}, false);
        parent->children.push_back(&child);
    }

    void Repeat(Plan& parent, const Node& element, const Place& place) {
        const auto items = place.Value(element, "each", std::vector<std::string>{});
        // Without `repeat` there is one turn per item. A count of zero or less makes no children.
        const int count = place.Value(element, "repeat", Count(items));
        if (count > kMaxRepeats) {
            const Node* repeat = element.Find("repeat");
            (repeat ? *repeat : element).Fail(fmt::format("more than {} repeats", kMaxRepeats));
        }
        const int columns = place.Value(element, "columns", 0);
        const Vec2 step = place.Value(element, "step", Vec2{});
        for (int i = 0; i < count; ++i) {
            Place turn = place;
            // In nested repeats the list grows by one scope per level, so an id inside reaches the
            // outer turns and the template too.
            turn.enclosing.push_back(place.scope);
            turn.scope = &blueprint.scopes.emplace_back(IdScope{place.scope});
            const auto define = [&](const std::string& name, std::string_view value) {
                (turn.parameters[name] = element.Piece(value)).scope = turn.scope;
            };
            define("i", std::to_string(i));
            define("n", std::to_string(i + 1));
            // When `repeat` asks for more turns than there are items, the later turns get no
            // `item` of their own.
            if (InRange(i, items)) {
                define("item", items[i]);
                int column = 0;
                for (const auto word : Split(items[i])) define(fmt::format("item{}", column++), word);
            }
            Plan& child = Create(element, turn, {}, false);
            // The turn's scope takes the place of the base's scope and inherits from it, so a path
            // through the child finds ids from both.
            turn.scope->inherited = std::exchange(child.inner, turn.scope);
            // With 3 columns, turn 4 is at column 1, row 1, and a step of (10, 20) shifts it by
            // (10, 20). Without columns both factors are 4, which gives (40, 80).
            const int row = columns > 0 ? i / columns : i;
            child.shift = step * Vec2{float(columns > 0 ? i % columns : i), float(row)};
            parent.children.push_back(&child);
        }
    }

    static void AddPart(Plan& plan, const Node& fields) {
        const TypeInfo* type = FindComponentType(fields.name);
        if (!type || !type->create) fields.Fail("no such component");
        // A plan holds one part per component type, so an element for a type that the base already
        // has changes that part and adds none.
        auto part = std::ranges::find(plan.parts, type, &Plan::Part::type);
        if (part == plan.parts.end()) return plan.parts.push_back({type, WithStyles(fields)});
        MergeFields(part->fields, WithStyles(fields));
    }

    /// Child elements that have a `name`, such as clips, join those of the base, and replace only their namesakes.
    static void MergeFields(Node& base, Node over) {
        for (Node& field : over.children) {
            const Node* inherited = base.Find(field.name);
            // A new field or a plain value needs no joining, and the Merge at the end handles it.
            if (!inherited || field.kind == Node::Kind::Text) continue;
            const std::vector<Node> added = detail::ItemsOf(field);
            if (!added.front().Find("name")) continue;
            // With idle and walk in the base and walk and run added, the list becomes idle, the
            // new walk, run. As a full list it then replaces the old field in Merge.
            field.kind = Node::Kind::List;
            field.children = detail::ItemsOf(*inherited);
            for (const Node& item : added) {
                std::erase_if(field.children,
                              [&](const Node& old) { return old.TextOf("name") == item.TextOf("name"); });
                field.children.push_back(item);
            }
        }
        base.Merge(over);
    }

    static void SetScope(Node& node, const IdScope* scope) {
        node.scope = scope;
        for (Node& child : node.children) SetScope(child, scope);
    }

    static Node WithStyles(Node fields) {
        const Node* styles = fields.Find("style");
        if (!styles) return fields;
        // Starts as an empty record with the same name and place. The styles are laid on it in the
        // order written, so a later one wins, and the element's own fields go on top.
        Node styled = fields;
        styled.children.clear();
        for (const std::string_view name : Split(styles->text)) {
            const auto& known = LoadFile(kStylesFile).children;
            const auto style = std::ranges::find_if(
                known, [&](const Node& s) { return s.name == fields.name && s.TextOf("name") == name; });
            if (style == known.end()) styles->Fail(fmt::format("no {} style \"{}\"", fields.name, name));
            // An empty Place has no parameters, so a $name in a style that is used fails.
            Node named = Place{}.Fields(*style);
            std::erase_if(named.children, [](const Node& field) { return field.name == "name"; });
            // The style was filled in without a scope. Its "#id" references are to be looked up
            // where the style is used.
            SetScope(named, styles->scope);
            MergeFields(styled, WithStyles(std::move(named)));
        }
        // `styles` points into `fields`, so this has to wait until the loop is done.
        std::erase_if(fields.children, [](const Node& field) { return field.name == "style"; });
        MergeFields(styled, std::move(fields));
        return styled;
    }

    Blueprint& blueprint;
};

/// The objects that one step of a path, "card" or "card[2]", names in a scope and in what it inherits.
std::vector<Plan*> FindStep(const IdScope* scope, std::string_view step) {
    const size_t bracket = step.find('[');
    // Goes from a template to its bases and stops at the first scope that has the id, so a base's
    // objects with the same id are hidden, not added.
    for (; scope; scope = scope->inherited) {
        const auto found = scope->ids.find(step.substr(0, bracket));
        if (found == scope->ids.end()) continue;
        if (bracket == step.npos) return found->second;
        // "card[2]" has its bracket at 4, which leaves "2" and picks the third plan. An index that
        // is no number or out of range finds nothing.
        const int index = ParseNumber<int>(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
        return InRange(index, found->second) ? std::vector{found->second[index]} : std::vector<Plan*>{};
    }
    return {};
}

}  // namespace

std::vector<Plan*> IdScope::Find(std::string_view path) const {
    const auto steps = Split(path, "/");
    std::vector<Plan*> found;
    // Only the first step may climb to the surrounding scopes. The later ones look inside the
    // plans found so far.
    for (const IdScope* scope = this; scope && found.empty() && !steps.empty(); scope = scope->outer)
        found = FindStep(scope, steps[0]);
    for (size_t i = 1; i < steps.size(); ++i) {
        // "card/title" collects the title of each card found, and a plan without an inner scope
        // adds nothing.
        for (const Plan* plan : std::exchange(found, {}))
            std::ranges::copy(FindStep(plan->inner, steps[i]), std::back_inserter(found));
    }
    return found;
}

const Blueprint& Blueprint::Load(std::string_view pathWithParameters) {
    auto& blueprints = Shared<TemplateCache>().blueprints;
    if (const auto found = blueprints.find(pathWithParameters); found != blueprints.end()) return *found->second;

    // The request stands in for a file name, so errors in its arguments quote it.
    const Node request{Node::Kind::Text, "", "", {}, std::make_shared<std::string>(pathWithParameters)};
    const auto pieces = Split(pathWithParameters, "?&");
    if (pieces.empty()) throw ContentError("an empty template path was asked for");
    Parameters arguments;
    for (const std::string_view pair : std::span(pieces).subspan(1)) {
        // A piece without "=" becomes its own value, since npos + 1 wraps to 0: "?debug" sets
        // `debug` to "debug", which holds in an `if`.
        Node value = request.Piece(pair.substr(pair.find('=') + 1));
        value.name = pair.substr(0, pair.find('='));
        arguments[value.name] = value;
    }
    auto blueprint = std::make_unique<Blueprint>();
    // The blueprint is stored only after it has been expanded, so a request that throws leaves no
    // half-built one and is tried afresh next time.
    blueprint->root = &Expander(*blueprint).Include(request.Piece(pieces[0]), std::move(arguments), nullptr, 0);
    return *blueprints.emplace(pathWithParameters, std::move(blueprint)).first->second;
}

bool Blueprint::IsFragment(std::string_view path) {
    // Looks at the raw root without expanding it, so a template that cannot be loaded without
    // arguments can be asked about too.
    const Node& root = LoadFile(std::string(path) + ".xml");
    return root.name == "Styles" || root.TextOf("fragment") == "true";
}

}  // namespace vq
