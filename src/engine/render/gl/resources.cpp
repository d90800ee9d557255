/*
 * Copies textures and surfaces to the graphics card when they are first drawn, and issues the
 * draws that use them. `BeginFrame` comes first in a frame: it drops copies whose source is gone
 * and takes over the quality, by which `Prepare` can then halve pictures on other threads. Binding
 * uploads what `Prepare` left, or reads the picture itself. `Submit` uploads a list's indices and
 * instances once, then lets `PointAt` set up the vertex attributes of each draw.
 */
#include "engine/render/gl/resources.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "engine/core/content_error.h"
#include "engine/render/gl/clip.h"
#include "engine/render/material.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

namespace engine::inline render::gl {
namespace {

/// As the shaders number their inputs.
enum Input : GLuint { kPosition, kUv, kColor, kNormal, kLight, kRow0, kRow1, kRow2, kTint };

/// Where a vertex of what is not posed lies.
struct StillVertex {
    Vec3 position;
    // Packed as GL_INT_2_10_10_10_REV, which `Attribute` has normalized to the range from -1 to 1.
    uint32_t normal;
};

/// What never changes about a vertex.
struct VertexPaint {
    Vec2 uv;
    Bitmap::Pixel color;
    Bitmap::Pixel light;
};

// The texture limit stops halving once the shorter side is this or less: 256 x 128 becomes 128 x
// 64 and stays there, while 100 x 100 still becomes 50 x 50.
constexpr int kSmallestHalved = 64;
/// Flushing costs each tile of the picture a store and a load, so too often loses what it gains.
constexpr size_t kTrianglesPerFlush = 3000;

/// Filtering would otherwise bleed the colour of what is invisible into what is not.
Bitmap Premultiplied(Bitmap bitmap) {
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest instead of down: 201 at an alpha of 128 is (25728 +
        // 127) / 255 = 101, where plain division gives 100. Opaque pixels would come out
        // unchanged, so they are skipped.
        if (pixel.a < 255) pixel = Bitmap::Pixel((glm::uvec3(pixel) * unsigned{pixel.a} + 127u) / 255u, pixel.a);
    }
    return bitmap;
}

/// A side of one pixel stays one, as it does in a chain of mipmaps.
Bitmap Halved(const Bitmap& full) {
    Bitmap half(std::max(full.width / 2, 1), std::max(full.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Starting at 2 rounds the division by four to the nearest: 1, 1, 1 and 0 give 5 / 4 =
            // 1, not 3 / 4 = 0.
            glm::uvec4 sum(2);
            for (int i = 0; i < 4; ++i) {
                // `i` walks a block of 2 x 2, `i % 2` across and `i / 2` down. The clamp matters
                // where a side is one pixel, which is then read twice; of an odd side, such as 5,
                // the last row or column is left out.
                sum += full.At(std::min(2 * x + i % 2, full.width - 1), std::min(2 * y + i / 2, full.height - 1));
            }
            half.At(x, y) = sum / 4u;
        }
    }
    return half;
}

/// Rippling water and strands widened to stay in sight are drawn a little beyond the box of their vertices, and the
/// box of what is posed follows its bones but not its blend shapes.
void Upload(const Bitmap& bitmap, int level = 0) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

/// The mipmaps are halved here rather than by the driver, which in software would first compile shaders to draw them.
std::vector<Bitmap> MipmapsOf(Bitmap full, int halvings) {
    std::vector<Bitmap> levels{Premultiplied(std::move(full))};
    // These halvings replace the largest level, so the card never holds the full size. The loop
    // after them keeps its levels and goes down to 1 x 1, as a complete chain must: 512 x 256
    // halved once starts at 256 x 128 and has 9 levels.
    while (halvings-- > 0 && std::min(levels[0].width, levels[0].height) > kSmallestHalved)
        levels[0] = Halved(levels[0]);
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(Halved(levels.back()));
    return levels;
}

void Upload(const std::vector<Bitmap>& mipmaps) {
    for (size_t level = 0; level < mipmaps.size(); ++level) Upload(mipmaps[level], static_cast<int>(level));
}

// Writes into the bound texture's only level, whose storage must exist already.
void UploadPatch(Int2 corner, const Bitmap& pixels) {
    const Bitmap premultiplied = Premultiplied(pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.pixels.data());
}

/// Only the alpha reaches the graphics card, and it is read back as the white that it covers.
void UploadCoverage(Int2 corner, const Bitmap& pixels) {
    std::vector<uint8_t> coverage(pixels.pixels.size());
    std::ranges::transform(pixels.pixels, coverage.begin(), [](const Bitmap::Pixel& pixel) { return pixel.a; });
    // Rows of single bytes lie close together. At the usual alignment of 4, a row of 5 bytes would
    // be taken to fill 8, and the picture would come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width, pixels.height, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}

Resources::Resources() {
    // Stands in for a missing texture, so that shaders need no case for it. One pixel is a
    // complete chain of mipmaps, so it works with each of the samplers.
    glBindTexture(GL_TEXTURE_2D, white);
    Upload(Bitmap(1, 1, Color{}));
    glSamplerParameteri(clamped, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(clampedOneSize, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(clamped, axis, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(clampedOneSize, axis, GL_CLAMP_TO_EDGE);
    }
}

void Resources::Prepare(std::span<const Texture* const> textures) {
    std::vector<std::pair<const void*, std::future<std::vector<Bitmap>>>> reading;
    for (const Texture* texture : textures) {
        const void* key = texture->Id().Key();
        // The empty entry made by the last test claims the key, so a texture listed twice is read
        // once. It must stay last, or pictures the card already has would be claimed too.
        if (!texture->HasMipmaps() || pictures.contains(key) || !prepared.try_emplace(key).second) continue;
        // The threads make no GL calls, since the context is current only on the calling thread.
        // The limit is copied into the task, while the texture is only pointed at and must live
        // until the wait below is over.
        reading.emplace_back(key, std::async(std::launch::async, [texture, halvings = quality.textureLimit] {
                                 try {
                                     return MipmapsOf(texture->Read(), halvings);
                                 } catch (const ContentError&) {
                                     // Binding it reads it again, and says what is wrong.
                                     return std::vector<Bitmap>();
                                 }
                             }));
    }
    // Waits for each thread in turn. An empty list stands for a failed read.
    for (auto& [key, levels] : reading) prepared[key] = levels.get();
}

void Resources::BeginFrame(const Quality& wanted) {
    prepared.clear();
    // Copies with mipmaps were halved by the old limit, so they go and are made anew when next
    // bound.
    if (wanted.textureLimit != quality.textureLimit)
        std::erase_if(pictures, [](const auto& entry) { return entry.second.isHalvable; });
    quality = wanted;
    stats = {};
    // The maps are keyed by bare pointers, which cannot tell whether the source still exists; the
    // weak pointers can. Erasing an entry also deletes its GL names.
    const auto isOrphan = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(pictures, isOrphan);
    std::erase_if(surfaces, isOrphan);
    // Every picture counts as idle until `BindPicture` meets it, so `ForgetIdlePictures` belongs
    // after the frame's binding: called earlier, it would free pictures still to be drawn.
    for (auto& [key, picture] : pictures) picture.isIdle = true;
    glSamplerParameteri(repeating, GL_TEXTURE_MIN_FILTER,
                        quality.trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

void Resources::Bind(int unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    // A sampler object overrides the texture's own filtering and wrapping, so one copy can repeat
    // in the world and be clamped in an overlay.
    glBindSampler(unit, repeating);
    texture ? BindPicture(*texture, texture->HasMipmaps() ? quality.textureLimit : 0)
            : glBindTexture(GL_TEXTURE_2D, white);
}

void Resources::BindFlat(const Texture* texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, texture && texture->HasMipmaps() ? clamped : clampedOneSize);
    texture ? BindPicture(*texture, 0) : glBindTexture(GL_TEXTURE_2D, white);
}

void Resources::ForgetIdlePictures() {
    std::erase_if(pictures, [](const auto& entry) { return entry.second.isIdle && entry.second.canBeMadeAgain; });
}

// Leaves the picture bound to the active unit, which the caller has chosen, and brings its pixels
// up to date on the way.
void Resources::BindPicture(const Texture& texture, int halvings) {
    const auto [entry, isNew] = pictures.try_emplace(texture.Id().Key());
    Picture& picture = entry->second;
    glBindTexture(GL_TEXTURE_2D, picture.name);
    picture.isIdle = false;
    if (isNew) {
        picture.source = texture.Id().Watch();
        picture.isHalvable = texture.HasMipmaps();
        picture.canBeMadeAgain = texture.KeepsPixels();
    }

    if (texture.HasMipmaps()) {
        // One changed row remakes the whole picture, because the smaller levels are averaged from
        // the larger.
        const bool changed = texture.TakeChangedRows().second > 0;
        const auto ready = prepared.find(texture.Id().Key());
        // Prepared levels have been halved `textureLimit` times, so they serve only a bind that
        // asks for as many; `BindFlat` asks for none. After a failed read the list is empty, and
        // the picture is read here, where an error can reach the caller.
        if (ready != prepared.end() && !ready->second.empty() && halvings == quality.textureLimit) {
            Upload(ready->second);
        } else if (changed || isNew) {
            Upload(MipmapsOf(texture.Rows(0, texture.Size().y), halvings));
        }
        // Used or not, the levels have no further purpose once the card has its copy.
        if (ready != prepared.end()) prepared.erase(ready);
        return;
    }
    const bool coverageOnly = texture.IsCoverageOnly();
    if (isNew) {
        // This storage has a single level and keeps its size and format for good; later changes
        // only write patches into it.
        glTexStorage2D(GL_TEXTURE_2D, 1, coverageOnly ? GL_R8 : GL_RGBA8, texture.Size().x, texture.Size().y);
        // White, premultiplied by the coverage: just what the full colours would have held.
        if (coverageOnly) {
            for (const GLenum channel :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
        }
    }
    texture.TakeChanges(isNew, coverageOnly ? UploadCoverage : UploadPatch);
}

void Resources::PointAt(const Draw& draw) {
    const SurfaceData& data = draw.surface->Data();
    const auto [entry, isNew] = surfaces.try_emplace(draw.surface->Id().Key());
    Vertices& vertices = entry->second;
    // Shape and paint are uploaded once. A posed draw uses only the paint from here, and brings
    // its own positions and normals.
    if (isNew) {
        vertices.source = draw.surface->Id().Watch();
        const std::span normals = draw.surface->PackedNormals();
        const std::span colors = draw.surface->PackedColors();
        const std::span light = draw.surface->PackedLight();
        std::vector<StillVertex> shape;
        std::vector<VertexPaint> paint;
        for (size_t i = 0; i < data.positions.size(); ++i) {
            shape.push_back({data.positions[i], normals[i]});
            // What a surface lacks is filled in as zero coordinates, opaque white and no light, so
            // one vertex layout serves all surfaces.
            paint.push_back({data.uvs.empty() ? Vec2(0) : data.uvs[i], colors.empty() ? Bitmap::Pixel(255) : colors[i],
                             light.empty() ? Bitmap::Pixel(0) : light[i]});
        }
        Fill(GL_ARRAY_BUFFER, vertices.shape, shape, GL_STATIC_DRAW);
        Fill(GL_ARRAY_BUFFER, vertices.paint, paint, GL_STATIC_DRAW);
    }

    if (draw.posed) {
        // There must be as many posed vertices as the surface has, since paint and indices are
        // shared with the still shape. Refilling the buffer for the next draw does not disturb
        // draws already issued.
        Fill(GL_ARRAY_BUFFER, streamed, std::span(draw.posed, data.positions.size()));
        Attribute(kPosition, 3, GL_FLOAT, sizeof(PosedVertex), offsetof(PosedVertex, position));
        Attribute(kNormal, 3, GL_FLOAT, sizeof(PosedVertex), offsetof(PosedVertex, normal));
    } else {
        // An attribute remembers the buffer bound when it is set, so each buffer is bound just
        // before its own attributes.
        glBindBuffer(GL_ARRAY_BUFFER, vertices.shape);
        Attribute(kPosition, 3, GL_FLOAT, sizeof(StillVertex), offsetof(StillVertex, position));
        // This packed type can only be read with a count of 4.
        Attribute(kNormal, 4, GL_INT_2_10_10_10_REV, sizeof(StillVertex), offsetof(StillVertex, normal));
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertices.paint);
    Attribute(kUv, 2, GL_FLOAT, sizeof(VertexPaint), offsetof(VertexPaint, uv));
    Attribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(VertexPaint), offsetof(VertexPaint, color));
    Attribute(kLight, 4, GL_UNSIGNED_BYTE, sizeof(VertexPaint), offsetof(VertexPaint, light));
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // OpenGL ES 3.0 cannot start at a given instance, so the pointers are moved instead: with
    // `firstInstance` 5, row 1 starts at 5 * sizeof(Instance) + 16 bytes. The divisor of 1 then
    // advances them once per instance.
    const size_t first = draw.firstInstance * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row) {
        Attribute(kRow0 + row, 4, GL_FLOAT, sizeof(Instance), first + row * sizeof(Vec4), 1);
    }
    Attribute(kTint, 3, GL_FLOAT, sizeof(Instance), first + offsetof(Instance, tint), 1);
}

bool ReachesOutOfItsBox(const Draw& draw) {
    return draw.material->water || draw.material->minWidth > 0 || draw.posed;
}

void Resources::Submit(const DrawList& list, const std::function<void(const Draw&)>& prepare) {
    if (list.draws.empty()) return;
    // The element buffer's binding is stored in the vertex array, so this must come before the
    // indices are filled.
    glBindVertexArray(meshLayout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.indices);
    Fill(GL_ARRAY_BUFFER, instances, list.instances);
    const Clip clip;
    struct Stretch {
        uint32_t first;
        uint32_t count;
        Rect window;
    };
    std::vector<Stretch> stretches;
    for (const Draw& draw : list.draws) {
        Count(draw.indexCount / 3 * draw.instanceCount);
        stretches.clear();
        if (ReachesOutOfItsBox(draw)) {
            // Its vertices may leave the boxes of its runs, so the runs are passed over and the
            // whole draw goes out at once, with the window a run has by default.
            stretches.push_back({draw.firstIndex, draw.indexCount, Run{}.window});
        } else {
            for (const Run& run : std::span(list.runs).subspan(draw.firstRun, draw.runCount)) {
                // Runs that follow each other and are seen through the same openings are drawn in one call.
                Stretch* last = stretches.empty() ? nullptr : &stretches.back();
                const bool sameWindow =
                    last && last->window.min == run.window.min && last->window.size == run.window.size;
                // Runs of 300 indices from 0 and 150 from 300 become one stretch of 450 from 0; a
                // run from 600 would start another.
                if (sameWindow && last->first + last->count == run.firstIndex) {
                    last->count += run.indexCount;
                } else {
                    stretches.push_back({run.firstIndex, run.indexCount, run.window});
                }
            }
        }
        // With no runs to draw, neither `prepare` nor the uploads in `PointAt` are needed.
        if (stretches.empty()) continue;
        prepare(draw);
        PointAt(draw);
        // Mirroring reverses the order in which a triangle's corners appear, so the front face is
        // reversed to match.
        glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
        for (const auto& [first, count, window] : stretches) {
            if (!clip.To(window)) continue;
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(first * sizeof(uint32_t)), draw.instanceCount);
            // The tally is a member, so it carries on from draw to draw and from one list to the
            // next.
            unflushed += count / 3 * draw.instanceCount;
        }
        // A software renderer prepares triangles on this thread and fills their pixels on others, which start only
        // on a flush: handing them the picture a few thousand triangles at a time lets both work at once.
        if (unflushed >= kTrianglesPerFlush) {
            glFlush();
            unflushed = 0;
        }
    }
}

void Resources::Submit(std::span<const SpriteVertex> vertices) {
    // Sprites have their own vertex array, so the instance attributes enabled for meshes do not
    // apply to them.
    glBindVertexArray(spriteLayout);
    Fill(GL_ARRAY_BUFFER, streamed, vertices);
    Attribute(kPosition, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    Attribute(kUv, 2, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
    Attribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(SpriteVertex), offsetof(SpriteVertex, color));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    Count(vertices.size() / 3);
}

void Resources::Count(size_t triangles) {
    stats.drawCalls += 1;
    stats.triangles += static_cast<int>(triangles);
}

}
