/*
 * Photographs baked models and lays the pictures out on one sheet. `DrawSheet` has a
 * `Photographer` go through the models, place each in the studio, and shoot it in the one mode
 * that the options choose: worn items, clips, overlays, coats or plain views. The modes add to one
 * shared list of pictures, in the order in which `Arrange` fills the rows. Aiming comes before
 * shooting, and a model is removed before the next is placed.
 */
#include "bake/sheets/sheet.h"

#include <fnmatch.h>

#include "bake/sheets/studio.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/instantiate.h"

namespace bake::inline sheets {
namespace {

constexpr int kGap = 4;
constexpr Color kPaper = Color::Hex(0xFFF8EE);

// `around` goes on both sides of a pattern: with "*", the pattern chair matches anywhere in a
// name. No flags are passed, so a star also matches across slashes. An empty list fits nothing.
bool Fits(const std::vector<std::string>& patterns, std::string_view name, std::string_view around = "") {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        return fnmatch(fmt::format("{0}{1}{0}", around, pattern).c_str(), std::string(name).c_str(), 0) == 0;
    });
}

std::string_view LastName(std::string_view path) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which returns the whole
    // path.
    return path.substr(path.rfind('/') + 1);
}

float LengthOf(const ClipData& clip) {
    float length = 0;
    // Key times must be in ascending order and each track must have at least one, as the last is
    // taken for the end.
    for (const TrackData& track : clip.tracks) length = std::max(length, track.times.back());
    return length;
}

void Apply(const TrackData& track, float time, Object& object) {
    // The number of values per key: 12 values over 4 keys make 3.
    const size_t width = track.values.size() / track.times.size();
    // Finds the first key after `time`, held to the last one. With keys at 0, 1 and 2, a time of
    // 1.5 gives `next` 2, `key` 1 and a blend of 0.5; a time of 2 uses the same two keys with a
    // blend of 1.
    const size_t next =
        std::min<size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin(), track.times.size() - 1);
    const size_t key = next > 0 ? next - 1 : 0;
    const float t = InverseLerp(track.times[key], track.times[next], time);
    const float* a = &track.values[key * width];
    const float* b = &track.values[next * width];
    const auto vector = [&] { return Lerp(Vec3(a[0], a[1], a[2]), Vec3(b[0], b[1], b[2]), t); };
    switch (track.property) {
        case TrackData::Property::Position: return object.SetLocalPosition(vector());
        case TrackData::Property::Scale: return object.SetLocalScale(vector());
        case TrackData::Property::Rotation:
            // The track stores a rotation as x, y, z, w, while the constructor takes w first.
            return object.SetLocalRotation(glm::slerp(Quat(a[3], a[0], a[1], a[2]), Quat(b[3], b[0], b[1], b[2]), t));
        case TrackData::Property::BlendShapes:
            for (size_t shape = 0; shape < width && object.Get<SkinnedMeshRenderer>(); ++shape) {
                object.Get<SkinnedMeshRenderer>()->SetBlendShapeWeight(
                    shape, Lerp(a[shape], b[shape], t) * SkinnedMeshRenderer::kFullWeight);
            }
    }
}

void Pose(Object& root, const ModelData& model, const ClipData& clip, float time) {
    // Nodes go back to their rest position first, because a clip need not move each of them;
    // otherwise a node would keep its place from the clip before. Names that the object lacks are
    // passed over.
    for (const NodeData& node : model.nodes) {
        if (Object* object = root.Find(node.name)) object->SetLocal(node.position, node.rotation, node.scale);
    }
    for (const TrackData& track : clip.tracks) {
        if (Object* object = root.Find(model.nodes[track.node].name)) Apply(track, time, *object);
    }
}

Bitmap Arrange(const std::vector<Bitmap>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    // One pitch serves both directions, so the pictures must be square and of one size, and there
    // must be at least one. Pictures 100 wide have a pitch of 104, and three columns make a sheet
    // 316 wide.
    const int pitch = pictures.front().width + kGap;
    columns = std::min(columns, count);
    // The row count is rounded up: 7 pictures in 3 columns take 3 rows.
    Bitmap sheet(columns * pitch + kGap, (count + columns - 1) / columns * pitch + kGap, kPaper);
    for (int index = 0; index < count; ++index) {
        const Bitmap& picture = pictures[index];
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(&picture.At(0, y), picture.width,
                        &sheet.At(kGap + index % columns * pitch, kGap + index / columns * pitch + y));
        }
    }
    return sheet;
}

// Keeps a reference to the options, which must outlive it, and is good for one `ShootAll`, since
// that moves the pictures out.
class Photographer {
public:
    explicit Photographer(const SheetOptions& options) : options(options), studio(options.size) {}

    std::vector<Bitmap> ShootAll() {
        for (const Asset<Model>& model : Use<Assets>().List<Model>("models")) {
            // Patterns may match anywhere in the full name, and having none means all models.
            // Hidden patterns, below, must match the whole last name.
            if (!options.patterns.empty() && !Fits(options.patterns, model.Name(), "*")) continue;
            if (Fits(options.hidden, LastName(model.Name()))) continue;
            Object* object = Instantiate(Asset<Template>(model.Name()));
            if (!object) continue;
            Dress(*object);
            // The first option that is set decides, so worn items take precedence over clips,
            // clips over overlays, and overlays over coats.
            if (!options.worn.empty()) {
                ShootWorn(*object, LastName(model.Name()));
            } else if (!options.clips.empty()) {
                ShootClips(*object, *model->data);
            } else if (!options.overlays.empty()) {
                ShootOverlays(*object);
            } else if (options.coats) {
                ShootCoats(*object);
            } else {
                ShootAround(*object, LastName(model.Name()));
            }
            object->Destroy();
            studio.Sweep();
        }
        return std::move(pictures);
    }

private:
    void Dress(Object& root) const {
        // Inactive objects are visited too, so their renderers also get the chosen blend shapes.
        root.ForEach(Include::Inactive, [&](Object& object) {
            if (Fits(options.hidden, object.Name())) object.SetActive(false);
            if (auto* skinned = object.Get<SkinnedMeshRenderer>()) skinned->blendShapes = options.shapes;
        });
    }

    void Shoot(Object& object, std::string caption) {
        // Reads the focus at each shot, so that during a clip the view follows the moving object.
        // If this model has no object of that name, the aim stays as it was.
        if (const Object* focus = options.focus.empty() ? nullptr : object.Find(options.focus)) {
            studio.CloseIn(focus->Position(), options.zoom);
        }
        pictures.push_back(studio.Shoot(std::move(caption)));
    }

    void ShootAround(Object& object, std::string_view name) { ShootAround(object, name, object); }

    /// Counts the triangles of `counted` only.
    void ShootAround(Object& object, std::string_view name, Object& counted) {
        // The outline covers the whole object even when the count in the caption covers just a
        // part of it, so a worn item is shown together with its wearer.
        const std::vector<Vec3> outline = OutlineOf(object);
        size_t corners = 0;
        for (const MeshRenderer* renderer : counted.GetAllInChildren<MeshRenderer>()) {
            for (const Surface& surface : renderer->GetMesh()->surfaces) corners += surface.Data().indices.size();
        }
        for (const float angle : options.angles) {
            studio.Aim(outline, angle, options.pitch);
            Shoot(object, fmt::format("{}  ({})", name, corners / 3));
        }
    }

    /// Each item on the model in turn, with the model's own triangles left out of the count.
    void ShootWorn(Object& object, std::string_view name) {
        for (const std::string& entry : options.worn) {
            const size_t equals = entry.find('='), times = std::min(entry.find('*'), equals);
            Object* bone = equals == entry.npos ? nullptr : object.Find(entry.substr(0, times));
            if (!bone) throw std::runtime_error(fmt::format("'{}' is not BONE=PATTERN for a bone of {}", entry, name));
            if (times < equals) bone->SetLocalScale(Vec3(std::stof(entry.substr(times + 1, equals - times - 1))));
            for (const Asset<Model>& item : Use<Assets>().List<Model>("models")) {
                // Here the pattern has to match the item's full name, with no stars added round
                // it.
                if (!Fits({entry.substr(equals + 1)}, item.Name())) continue;
                Object* worn = Instantiate(Asset<Template>(item.Name()), {.parent = bone});
                if (!worn) continue;
                Dress(*worn);
                ShootAround(object, fmt::format("{} on {}", LastName(item.Name()), name), *worn);
                // Removed before the next item is put on, so that items do not pile up on the
                // bone.
                worn->Destroy();
                studio.Sweep();
            }
        }
    }

    void ShootCoats(Object& object) {
        const std::vector<MeshRenderer*> renderers = object.GetAllInChildren<MeshRenderer>();
        if (renderers.empty() || !renderers.front()->material.texture) return;
        const std::string_view own = renderers.front()->material.texture.Name();
        // The coats are the textures in the folder of the model's own one. The list is made once,
        // before the loop starts to swap textures. Each coat goes on all the renderers, and a
        // model whose first renderer has no texture gets no pictures.
        for (const Asset<Texture>& coat : Use<Assets>().List<Texture>(own.substr(0, own.rfind('/')))) {
            for (MeshRenderer* renderer : renderers) renderer->material.texture = coat;
            ShootAround(object, LastName(coat.Name()));
        }
    }

    void ShootOverlays(Object& object) {
        const std::vector<MeshRenderer*> renderers = object.GetAllInChildren<MeshRenderer>();
        for (const Asset<Texture>& over : Use<Assets>().List<Texture>(options.overlays.front())) {
            const std::string name(LastName(over.Name()));
            Asset<Texture> under;
            // The second folder is optional and holds partners with the same last name. Without it
            // `under` stays empty, and is still assigned.
            if (options.overlays.size() > 1) under = Asset<Texture>(options.overlays[1] + "/" + name);
            for (MeshRenderer* renderer : renderers) {
                if (!renderer->material.texture) continue;
                renderer->material.blendTex1 = over;
                renderer->material.blendTex2 = under;
            }
            ShootAround(object, name);
        }
    }

    void ShootClips(Object& object, const ModelData& model) {
        for (const ClipData& clip : model.clips) {
            if (!Fits(options.clips, clip.name)) continue;
            // A loop ends where it starts, so its end is left out: 2 seconds in 5 frames step by
            // 0.4 up to 1.6. Other clips step by 0.5 and show the end at 2. The lower bound avoids
            // a division by zero for a single frame.
            const float step = LengthOf(clip) / std::max(clip.loops ? options.frames : options.frames - 1, 1);
            std::vector<Vec3> swept;
            for (int frame = 0; frame < options.frames; ++frame) {
                // A first pass gathers the outlines of all the frames, so that one aim holds the
                // whole movement and the pictures of a clip can be compared. The second pass has
                // to pose the model again.
                Pose(object, model, clip, step * frame);
                std::ranges::copy(OutlineOf(object), std::back_inserter(swept));
            }
            for (const float angle : options.angles) {
                studio.Aim(swept, angle, options.pitch);
                for (int frame = 0; frame < options.frames; ++frame) {
                    Pose(object, model, clip, step * frame);
                    Shoot(object, fmt::format("{}  {:.2f} s", clip.name, step * frame));
                }
            }
        }
    }

    const SheetOptions& options;
    Studio studio;
    std::vector<Bitmap> pictures;
};

}

Bitmap DrawSheet(const SheetOptions& options) {
    const std::vector<Bitmap> pictures = Photographer(options).ShootAll();
    // Also protects `Arrange`, which reads the first picture.
    if (pictures.empty()) throw std::runtime_error("nothing that is baked matches");
    if (options.columns > 0) return Arrange(pictures, options.columns);

    // Rows keep the pictures of one subject together, on a sheet that is a little wider than it is high.
    const size_t group = options.clips.empty() ? options.angles.size() : options.frames;
    // Rounds the ideal width to whole groups: 24 pictures in groups of 6 give a root of 6, so one
    // group, 6 columns and 4 rows. A single group of 8 rounds to 0 and is raised to 1.
    const auto groups = static_cast<size_t>(std::lround(std::sqrt(1.5 * pictures.size()) / group));
    return Arrange(pictures, static_cast<int>(std::max<size_t>(groups, 1) * group));
}

}
