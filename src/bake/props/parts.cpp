/*
 * Turns the parts of a recipe into placed pieces. BuildPieces starts an Assembler, whose AddParts
 * and BuildOne call each other down the tree: AddParts works out copies, mirrors and placement,
 * and BuildOne makes a part's shape, its inner parts and any recipe it uses, then modifies them
 * together. Pieces are transformed on the way back up, so each level works in its own space. Style
 * and Scope go down by value or as new scopes, while named parts are collected in the one shared
 * Prop.
 */
#include "bake/props/builders.h"
#include "bake/props/piece.h"
#include "bake/props/vocabulary.h"
#include "bake/surfaces/surfaces.h"

namespace bake::inline props {
namespace {

// Counts nested parts as well as recipes. A recipe that uses itself from one of its outermost
// parts spends two levels on each round, one for the part and one for the recipe.
constexpr int kDeepest = 24;
// A key that is missing here is refused by CheckKeys unless the shape word lists it. The pieces of
// text are joined as they stand, so each needs its space at the end.
constexpr std::string_view kCommonKeys =
    "parts use with at turn scale jitter mirror row ring path every if let color fade bands stripes along surface "
    "picture taper "
    "bend curve solid top name object";

/// What a part hands down to the parts within it.
struct Style {
    Vec3 color{1};
    Surface surface;
    // Points to a node that is owned elsewhere and has to outlive the style.
    const Node* solid = nullptr;
    // An index into prop.parts and not a pointer, since that list grows during the build.
    size_t part = 0;
    int depth = 0;
};

// Works on a copy, so a change reaches the parts within but not the neighbours. Keys that are
// absent leave what was handed down.
Style Restyle(Style style, const Node& part, const Scope& scope) {
    if (part.Has("color")) style.color = scope.Color(part["color"]);
    if (part.Has("surface")) style.surface = FindSurface(scope.sources, scope.Word(part["surface"]));
    if (part.Has("solid")) style.solid = &scope.Word(part["solid"]);
    if (++style.depth > kDeepest) part.Fail("this recipe uses itself");
    return style;
}

/// The word that makes the part's shape, if it has one. Fails on a key that means nothing there.
const ShapeWord* CheckKeys(const Node& part) {
    const ShapeWord* word = nullptr;
    for (const Node& entry : part.RequireMap()) {
        if (!word) word = FindShapeWord(entry.Key());
    }
    const std::string allowed =
        word ? fmt::format("{} {} {}", word->name, word->options, kCommonKeys) : std::string(kCommonKeys);
    // The words are views into `allowed`, which must therefore live until the loop is done.
    const std::vector<std::string_view> keys = Words(allowed);
    for (const Node& entry : part) {
        if (std::ranges::find(keys, entry.Key()) == keys.end())
            entry.Fail("unknown key '{}'; expected one of {}", entry.Key(), allowed);
    }
    return word;
}

// An empty result means no solid. For "true" the shape's usual kind is taken, or a hull if it has
// none.
std::optional<Solid::Kind> SolidKind(const Node& name, std::optional<Solid::Kind> usual) {
    using enum Solid::Kind;
    if (name.Text() == "none") return {};
    if (name.Text() == "true") return usual.value_or(Hull);
    const std::pair<std::string_view, Solid::Kind> kinds[] = {
        {"box", Box}, {"cylinder", Cylinder}, {"sphere", Sphere}, {"hull", Hull}};
    for (const auto& [text, kind] : kinds) {
        if (name.Text() == text) return kind;
    }
    name.Fail("expected box, cylinder, sphere, hull, true or none");
}

/// Stretches a picture over the shape as seen from the front, or from above if the shape lies flat.
void MapPicture(Shape& shape) {
    constexpr float kMargin = 0.004f;
    const Bounds bounds = shape.Extent();
    // A plate 0.02 high and 1 deep counts as lying; a board 1 high and 0.02 deep does not.
    const bool lying = bounds.Size().y < bounds.Size().z / 2;
    for (Corner& corner : shape.corners) {
        // The lower limit on the size prevents a division by zero for a shape that is flat along
        // an axis.
        const Vec3 place = (corner.position - bounds.min) / glm::max(bounds.Size(), 1e-6f);
        const Vec2 uv(1 - place.x, lying ? place.z : 1 - place.y);
        // Keeps the picture a margin inside its share of the texture on all four sides.
        corner.uv = glm::mix(Vec2(kMargin), Vec2(1 - kMargin, kPictureShare - kMargin), uv);
    }
}

Piece MakePiece(const ShapeWord& word, const Node& part, const Scope& scope, const Style& style) {
    Piece piece{
        .shape = word.build(part[word.name], part, scope), .material = style.surface.material, .part = style.part};
    if (piece.shape.indices.empty()) part.Fail("this {} has no faces", word.name);
    piece.isPicture = part.Has("picture");
    if (piece.isPicture) {
        piece.material = PictureMaterial(scope.sources, scope.Word(part["picture"]));
        piece.material.emission = style.surface.material.emission;
        // A picture takes a colour given on the part itself; an inherited one does not touch it.
        if (part.Has("color")) piece.shape.Paint(style.color);
        MapPicture(piece.shape);
    } else {
        piece.shape.Tint(style.color).ProjectUvs(style.surface.tile);
    }
    // Measured before the part is modified or placed. AddParts moves the shape and the frame but
    // not these boxes.
    piece.boxes = part.Has("tub") ? TubWalls(part, scope) : std::vector{piece.shape.Extent()};
    piece.solid = style.solid ? SolidKind(*style.solid, word.solid) : word.solid;
    // Both flags stay false when no `solid` was given here or further up, which tells a default
    // from a choice.
    piece.solidWasAskedFor = style.solid && piece.solid;
    piece.solidWasRefused = style.solid && !piece.solid;
    constexpr float kSquareInCircle = 0.7f;
    // Outside boxes the share is reduced to 0.7, about the side of a square that fits in a circle
    // of diameter 1.
    piece.topShare = scope.Number(part, "top", 0) * (word.solid == Solid::Kind::Box ? 1 : kSquareInCircle);
    return piece;
}

std::vector<Vec3> Mirrors(const Node& part) {
    std::vector<Vec3> mirrors{Vec3(1)};
    for (const char axis : part.Get<std::string>("mirror", "")) {
        if (axis < 'x' || axis > 'z') part["mirror"].Fail("expected axes such as x or xz");
        // Each letter doubles the list: "xz" gives the original, x, z and x with z. The loop runs
        // over a copy, because adding to the list may move its elements.
        for (Vec3 mirror : std::vector(mirrors)) {
            mirror[axis - 'x'] = -1;
            mirrors.push_back(mirror);
        }
    }
    return mirrors;
}

/// Where each copy of a `row`, a `ring` or a `path` goes.
std::vector<Mat4> Copies(const Node& part, const Scope& scope) {
    std::vector<Mat4> copies;
    if (part.Has("row")) {
        if (part.Has("ring")) part.Fail("put the row in a group to make a ring of it");
        std::vector<float> row = scope.Numbers(part["row"], 1, 4);
        // Steps that were left out become 0.
        row.resize(4);
        const float count = std::round(row[0]), middle = (count - 1) / 2;
        for (float i = 0; i < count; ++i) {
            // Centred in X and Z but climbing from 0 in Y: a count of 3 with steps of 2 along X
            // gives -2, 0 and 2.
            copies.push_back(Compose({row[1] * (i - middle), row[2] * i, row[3] * (i - middle)}, kNoRotation, Vec3(1)));
        }
    } else if (part.Has("ring")) {
        const std::vector<float> ring = scope.Numbers(part["ring"], 1, 2);
        // Without a step the copies fill the circle, 45 degrees apart for 8. With one they start
        // at 0 and go on from there, so 5 copies at 30 end at 120.
        const float count = std::round(ring[0]), step = ring.size() == 2 ? ring[1] : 360 / count;
        for (float i = 0; i < count; ++i) copies.push_back(Compose({}, AngleAxis(step * i, kUp), Vec3(1)));
    } else if (part.Has("path")) {
        const float every = scope.Number(part, "every", 1);
        if (every <= 0) part["every"].Fail("the spacing along a path must be above 0");
        for (const Waypoint& place : AlongLoop(scope.Points(part["path"], 3, 3), every)) {
            // Turns +Z to the direction of the path; slopes are ignored.
            copies.push_back(
                Compose(place.at, AngleAxis(glm::degrees(std::atan2(place.ahead.x, place.ahead.z)), kUp), Vec3(1)));
        }
    } else {
        copies.emplace_back(1);
    }
    return copies;
}

Mat4 Placement(const Node& part, const Scope& scope) {
    const auto vector = [&](std::string_view key, float usual) {
        return part.Has(key) ? scope.Vector(part[key]) : Vec3(usual);
    };
    Vec3 at = vector("at", 0), turn = vector("turn", 0), scale = vector("scale", 1);
    if (scale.x * scale.y * scale.z == 0) part["scale"].Fail("a scale cannot be zero");
    if (part.Has("jitter")) {
        std::vector<float> jitter = scope.Numbers(part["jitter"], 1, 3);
        jitter.resize(3);
        // Maps a draw from 0 to 1 onto -1 to 1. Separate keys let X, Z, turn and scale vary
        // independently; a third jitter number of 0.1 scales by 0.9 to 1.1.
        const auto wobble = [&](int key) { return scope.Random(-key) * 2 - 1; };
        at += Vec3(wobble(1), 0, wobble(2)) * jitter[0];
        turn.y += wobble(3) * jitter[1];
        scale *= 1 + wobble(4) * jitter[2];
    }
    return Compose(at, FromEuler(turn), scale);
}

class Assembler {
public:
    explicit Assembler(Prop& prop) : prop(prop) {}

    void AddParts(const Node& parts, const Scope& scope, const Style& style, std::vector<Piece>& pieces) {
        for (const Node& part : parts.RequireList()) {
            // Worked out in the outer scope, before `let` is bound, so the number of copies cannot
            // depend on the part's own `let`.
            const std::vector<Mat4> copies = Copies(part, scope);
            for (const Vec3& mirror : Mirrors(part)) {
                for (size_t i = 0; i < copies.size(); ++i) {
                    // The mirror is not passed on, so a mirrored copy gets the same index and
                    // count as its original.
                    Scope inner = scope.Inner(static_cast<int>(i), static_cast<int>(copies.size()));
                    inner.Bind(part.Optional("let"), inner);
                    // Tested for each copy, after `let` and before the part is built. A recipe may
                    // therefore use itself if this ends it before kDeepest.
                    if (inner.Number(part, "if", 1) == 0) continue;
                    // Read from the right: the part is placed, then copied, then mirrored. Its
                    // `at` is thus the distance from the centre of a ring, and mirroring is across
                    // the axes of the group.
                    const Mat4 matrix = Compose({}, kNoRotation, mirror) * copies[i] * Placement(part, inner);
                    for (Piece& piece : BuildOne(part, inner, Restyle(style, part, inner))) {
                        piece.shape.Transform(matrix);
                        // Outer matrices are added on the left as the calls return, so the frame
                        // ends up leading from the piece's own space to the whole prop.
                        piece.frame = matrix * piece.frame;
                        pieces.push_back(std::move(piece));
                    }
                }
            }
        }
    }

private:
    std::vector<Piece> BuildOne(const Node& part, const Scope& scope, Style style) {
        const ShapeWord* word = CheckKeys(part);
        std::vector<Piece> pieces;
        if (part.Has("name")) {
            // Taken before the push, so it is the index of the new entry. Everything built below
            // inherits it until another name replaces it.
            style.part = prop.parts.size();
            prop.parts.push_back({.name = FreeName(part["name"].Text()), .object = part.Optional("object")});
            // Has no shape of its own; its frame is carried along with the others and marks where
            // the named part stands.
            pieces.push_back({.part = style.part, .isPivot = true});
        }
        if (word) pieces.push_back(MakePiece(*word, part, scope, style));
        AddParts(part.Optional("parts"), scope, style, pieces);
        if (part.Has("use")) {
            // A used recipe does not see the caller's variables. OpenRecipe sets its defaults
            // first, and `with` comes after them so that it wins, with its values read in the
            // caller's scope.
            Scope used = scope.Fresh();
            const Node& recipe = OpenRecipe(scope.Word(part["use"]), used);
            used.Override(part.Optional("with"), scope);
            // The recipe's own colour, surface and solid replace those of the part that uses it.
            AddParts(recipe["parts"], used, Restyle(style, recipe, used), pieces);
        }
        // Runs before AddParts places the pieces, so a taper or bend follows this part's axes and
        // takes in everything inside it.
        Modify(pieces, part, scope);
        return pieces;
    }

    /// Copies are "door", "door2", "door3"...
    std::string FreeName(const std::string& wanted) const {
        std::string name = wanted;
        // Checks the names of the whole prop, not just the neighbours, and goes on past numbers
        // already in use.
        for (int number = 2; std::ranges::count(prop.parts, name, &PropPart::name) > 0; ++number) {
            name = wanted + std::to_string(number);
        }
        return name;
    }

    Prop& prop;
};

}

// The first dash splits the name: "lamp-wall-red" opens lamp.yaml and takes the variant
// "wall-red". The result is a reference to what scope.sources returned, not a copy.
const Node& OpenRecipe(const Node& name, Scope& scope) {
    const size_t dash = name.Text().find('-');
    const std::string file = "recipes/props/" + name.Text().substr(0, dash) + ".yaml";
    if (!std::filesystem::exists(scope.sources.File(file))) name.Fail("there is no {}", file);
    const Node& recipe = scope.sources.Yaml(file);
    scope.Bind(recipe.Optional("params"), scope);
    if (dash != std::string::npos) {
        const Node* variant = recipe.Optional("variants").Find(name.Text().substr(dash + 1));
        if (!variant) name.Fail("there is no variant '{}'", name.Text());
        // Comes after the defaults, so a variant can replace them and can also refer to them.
        scope.Override(*variant, scope);
    }
    return recipe;
}

// Does not bind the recipe's `params`, so `scope` must already hold them, as it does after
// OpenRecipe. Colour, surface and solid at the top of the recipe apply to all its parts unless a
// part sets its own.
std::vector<Piece> BuildPieces(const Node& recipe, const Scope& scope, Prop& prop) {
    std::vector<Piece> pieces;
    const Style plain{.surface = FindSurface(scope.sources, "plain")};
    Assembler(prop).AddParts(recipe["parts"], scope, Restyle(plain, recipe, scope), pieces);
    return pieces;
}

}
