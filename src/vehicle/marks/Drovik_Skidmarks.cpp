/*
 * Stores tyre sections in a ring and joins linked ones into quads. AddSkidMark only writes a
 * section and sets the update flag; OnLateFrame then builds the mesh, either at once or on the
 * pool, whose result is uploaded in the next late frame. Clean and ShiftOrigin change the ring
 * under a pending build, so they discard it and rebuild immediately. Links between sections are
 * plain numbers, and Ring::Holds decides whether one still refers to stored data.
 */
#include "vehicle/marks/Drovik_Skidmarks.h"

#include "engine/async/TaskPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "vehicle/services/Drovik_SceneManager.h"

namespace vehicle {

using engine::Vec3;

namespace {

/// In metres. Sections that lie farther apart belong to a vehicle that was moved by hand.
constexpr float LONGEST_SEGMENT = 10;

} // namespace

int Drovik_Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width,
                                  int lastIndex) {
    // Returning NO_MARK ends the strip, since the caller passes it back and so starts a new one.
    // An intensity of exactly 0 is accepted and gives a fully transparent edge.
    if (intensity < 0 || pos == Vec3{} || normal == Vec3{}) {
        return NO_MARK;
    }

    MarkSection section{.pos = pos + normal * groundOffset,
                        .normal = normal,
                        .intensity = std::min(intensity * opacity, 1.0F)};

    if (_skidmarks.Holds(lastIndex)) {
        MarkSection& last = _skidmarks.slots[_skidmarks.SlotOf(lastIndex)];
        // Lengths are compared squared: the default minDistance of 0.1 stands for about 0.32 m.
        // Returning the old index lets the strip go on from the same section next time.
        if (lastIndex > 0 && engine::SquaredLength(pos - last.pos) < minDistance) {
            return lastIndex;
        }

        // For travel along +z and a normal along +y the product points to -x, the left-hand side.
        // A width of 0.2 then puts each edge 0.1 from the centre.
        const Vec3 toLeft = engine::Normalized(glm::cross(section.pos - last.pos, normal));
        section.lastIndex = lastIndex;
        section.posl = section.pos + toLeft * (width / 2);
        section.posr = section.pos - toLeft * (width / 2);

        // The start of a strip had no direction until now.
        if (last.lastIndex == NO_MARK) {
            last.posl = section.posl;
            last.posr = section.posr;
        }
    }

    _skidmarks.slots[_skidmarks.SlotOf(_skidmarks.numMarks)] = section;
    _updated = true;
    return _skidmarks.numMarks++;
}

void Drovik_Skidmarks::Clean() {
    // With a count of zero Holds rejects every index, so the slots need no clearing.
    _skidmarks.numMarks = 0;
    RebuildNow();
}

void Drovik_Skidmarks::OnCreate() {
    // The vertices are in world space, so the object has to sit unrotated at the origin.
    Object().SetPose({}, {});
    _skidmarks.slots.resize(maxMarks);

    const auto rubber = engine::Material::Create(engine::WHITE);
    rubber->blend = engine::BlendMode::Alpha;
    if (!tread.empty()) {
        rubber->texture = engine::Texture::Load(tread);
    }
    Object().Add<engine::MeshRenderer>(_mesh, rubber).castsShadows = false;

    engine::Runtime::Current().OriginShifted.Subscribe(this, &Drovik_Skidmarks::ShiftOrigin);
}

void Drovik_Skidmarks::OnLateFrame() {
    // The pool has had a whole frame. Waiting for it, if need be, keeps the picture repeatable.
    if (_rebuild.valid()) {
        // Taking the result leaves the future invalid, so each build is uploaded once.
        _mesh->SetData(_rebuild.get());
    }

    if (!std::exchange(_updated, false)) {
        return;
    }

    if (Drovik_SceneManager::Instance().mutlithreadingSupported) {
        // The task works on its own copy, because AddSkidMark may write to the ring while the pool
        // is reading.
        _rebuild = engine::PerRun<engine::TaskPool>().Run(
            [copy = _skidmarks] { return copy.BuildMesh(); });
    } else {
        RebuildNow();
    }
}

void Drovik_Skidmarks::ShiftOrigin(Vec3 offset) {
    for (MarkSection& section : _skidmarks.slots) {
        section.pos += offset;
        section.posl += offset;
        section.posr += offset;
    }
    RebuildNow();
}

void Drovik_Skidmarks::RebuildNow() {
    // What the pool is working on is out of date.
    _rebuild = {};
    _updated = false;
    _mesh->SetData(_skidmarks.BuildMesh());
}

bool Drovik_Skidmarks::Ring::Holds(int index) const {
    // The lower bound is strict because the next section overwrites that slot. With 1024 slots and
    // 1030 marks, 7 to 1029 are held; 6 is not, as section 1030 goes into slot 6.
    return index >= 0 && index < numMarks && index > numMarks - std::ssize(slots);
}

engine::MeshData Drovik_Skidmarks::Ring::BuildMesh() const {
    engine::MeshData mesh;
    const auto addEdge = [&mesh](const MarkSection& section, float v) {
        mesh.positions.insert(mesh.positions.end(), {section.posl, section.posr});
        mesh.normals.insert(mesh.normals.end(), 2, section.normal);
        mesh.colors.insert(mesh.colors.end(), 2, {0, 0, 0, section.intensity});
        mesh.uvs.insert(mesh.uvs.end(), {{0, v}, {1, v}});
    };

    for (int index = numMarks - 1; Holds(index); --index) {
        const MarkSection& section = slots[SlotOf(index)];
        // Skips the start of a strip, and also a section whose predecessor has been overwritten.
        if (!Holds(section.lastIndex)) {
            continue;
        }

        const MarkSection& last = slots[SlotOf(section.lastIndex)];
        if (glm::distance(last.pos, section.pos) < LONGEST_SEGMENT) {
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            addEdge(last, 0);
            addEdge(section, 1);
            // Vertices 0 and 1 are the older left and right edge, 2 and 3 the newer. Both
            // triangles, 0-2-1 and 2-3-1, wind the same way.
            mesh.indices.insert(mesh.indices.end(),
                                {first, first + 2, first + 1, first + 2, first + 3, first + 1});
        }
    }
    return mesh;
}

} // namespace vehicle
