/*
 * Stages templates, bare models or a whole scene, runs the game's frames for a while and captures
 * what the camera sees. The constructor loads any scene and makes the camera that both ways of
 * shooting use. ShootSubjects lays a lawn, then has Shoot stage, pose, frame, capture and destroy
 * one group after another, and joins the pictures into a sheet. ShootScene takes a single picture
 * from a camera placed by the options. Run comes before each capture, since animation and time
 * only move on in it.
 */
#include "preview/Studio.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ContentFiles.h"
#include "engine/render/Graphics.h"
#include "engine/render/lighting/Atmosphere.h"
#include "engine/render/lighting/Lamp.h"
#include "engine/render/renderers/ModelRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/scene/loading/SceneLoader.h"

namespace {

constexpr float FrameSeconds = 1 / 60.0f;
// In pixels. A single picture that is wider still gets a column of its own.
constexpr int WidestSheet = 2000;
// Serves both as the room round a framed group and as the gap between subjects that stand
// together.
constexpr float Margin = 1.1f;
constexpr Vec3 JourneyAim{1.8f, 1.87f, 0};  ///< From the engine to where the camera looks.

/// Gives each part an object, as the baker does for a template.
SceneObject& BuildModel(const std::string& name, Transform& parent) {
    const AssetRef<Model> model = RequireAsset<Model>(name);
    std::vector<Ref<Transform>> parts{SceneObject::Create(name, parent).GetTransform()};
    // The first part is the root, made above. `parts` keeps the model's order, so a part's parent
    // index finds its transform, provided that parents come before their children.
    for (const ModelPart& part : model->Parts().subspan(1)) {
        // Rest poses are relative to the model, so the parent's is taken out to get the pose that
        // a child object needs.
        const Mat4 local = InverseAffine(model->Parts()[part.parent].rest) * part.rest;
        parts.push_back(
            SceneObject::Create(part.path.substr(part.path.rfind('/') + 1), parts[part.parent]).GetTransform());
        // The matrix's columns give the pose: the fourth is the position, the third and second are
        // forward and up, and the lengths of the first three are the scale.
        parts.back()->SetLocalPose(local[3], LookRotation(local[2], local[1]),
                                   {Length(local[0]), Length(local[1]), Length(local[2])});
    }
    parts.front()->GetObject().AddComponent<ModelRenderer>()->SetModel(model);
    return parts.front()->GetObject();
}

Bounds BoundsOf(const SceneObject& object) {
    Bounds bounds = Bounds::Empty();
    for (const Ref<Renderer> renderer : object.GetComponentsInChildren<Renderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    // Without a renderer there is nothing to measure; a box round the origin gives Frame a size to
    // work with.
    return bounds.IsEmpty() ? Bounds::FromCenter({}, Vec3(1)) : bounds;
}

void SwitchNamed(const std::vector<std::string>& names, bool active) {
    // Inactive objects must be included, or those to be switched on would not be found.
    for (const Ref<SceneObject> object : Scene::Objects(Inactive::Include)) {
        if (std::ranges::find(names, object->Name()) != names.end()) object->SetActive(active);
    }
}

Bitmap MakeSheet(const std::vector<Bitmap>& pictures) {
    const IntVec2 cell = pictures.front().Size();
    const int count = static_cast<int>(pictures.size());
    // Five pictures 640 wide: 2000 / 640 gives 3 columns, and (5 + 2) / 3 gives 2 rows. The first
    // three go to row 1 and the other two to row 0. All pictures must have the size of the first,
    // and there must be at least one.
    const int columns = Clamp(WidestSheet / cell.x, 1, count);
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet(cell * IntVec2(columns, rows), Pixel::From(Color::White));
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], cell * IntVec2(i % columns, rows - 1 - i / columns));
    return sheet;
}

}  // namespace

Studio::Studio(Runtime& runtime, const PreviewOptions& options) : runtime(runtime), options(options) {
    Graphics::Get().SetGlobalFloat("_nightFloat", options.evening ? 1 : 0);
    if (!options.scene.empty()) {
        SceneLoader::Get().Request(RequireAsset<SceneAsset>(options.scene));
        // The swap is run at once, so that the scene is in place before the camera is made.
        SceneLoader::Get().RunPendingSwap();
    }
    camera = SceneObject::Create("Camera").AddComponent<Camera>();
}

Bitmap Studio::ShootScene() {
    const Vec3 target(options.at[0], options.at[1], options.at[2]);
    const Quat rotation = FromEuler(options.pitch, options.yaw, 0);
    camera->GetTransform().SetPositionAndRotation(target + rotation * Axis::Back * options.distance, rotation);

    Transform& group = SceneObject::Create("Subjects").GetTransform();
    // Puts the subjects where the engine would stand for a camera that looks at the target: by
    // default {1.8, 2.2, 0} less the aim leaves {0, 0.33, 0}.
    group.SetPosition(target - JourneyAim);
    for (const std::string& name : options.subjects) Stage(name, group).GetTransform().SetLocalEulerAngles({0, 90, 0});
    // A scene gives one picture, so only the first time counts.
    Run(options.times.front());
    return Graphics::Get().Capture();
}

Bitmap Studio::ShootSubjects() {
    AddLawn();
    // Together, all subjects form one group and the outer loop runs once; otherwise each is a
    // group of its own.
    const std::size_t groupSize = options.together ? options.subjects.size() : 1;
    std::vector<Bitmap> pictures;
    for (std::size_t first = 0; first < options.subjects.size(); first += groupSize) {
        for (const float turn : options.turns) {
            for (const float time : options.times)
                pictures.push_back(Shoot(std::span(options.subjects).subspan(first, groupSize), turn, time));
        }
    }
    return MakeSheet(pictures);
}

void Studio::AddLawn() {
    SceneObject& lawn = SceneObject::Create("Lawn");
    const auto renderer = lawn.AddComponent<ModelRenderer>();
    renderer->SetModel(RequireAsset<Model>("builtin/cube"));
    renderer->GetMaterial()->shading = Shading::Ground;
    renderer->SetColor({0.53f, 0.79f, 0.31f});

    const auto atmosphere = lawn.AddComponent<Atmosphere>();
    atmosphere->morning.hazeMax = atmosphere->evening.hazeMax = atmosphere->evening.moon = 0;
    SceneObject::Create("Lamp").AddComponent<Lamp>()->GetTransform().SetPosition({1, 3, -3.2f});
}

Bitmap Studio::Shoot(std::span<const std::string> names, float turn, float seconds) {
    SceneObject& group = SceneObject::Create("Subjects");
    float rightEdge = 0;
    for (const std::string& name : names) {
        SceneObject& subject = Stage(name, group.GetTransform());
        subject.GetTransform().SetPositionAndRotation({}, FromEuler(0, turn, 0));
        // Measured at the origin and after turning, since the turn changes the width.
        const Bounds bounds = BoundsOf(subject);
        // Moves the subject's left side to the edge reached so far. With widths 2 and 3, both
        // centred, the first goes to x = 1 and covers 0 to 2; the edge moves to 2.2, and the
        // second goes to 3.7 and covers 2.2 to 5.2.
        if (options.together) subject.GetTransform().SetPosition({rightEdge - bounds.min.x, 0, 0});
        rightEdge += bounds.Size().x * Margin;
    }
    Bounds bounds = BoundsOf(group);
    Run(seconds);
    const Bounds posed = BoundsOf(group);
    // Joins the bounds from before and after the run, so the frame holds both the pose at the
    // start and the one in the picture.
    bounds.Encapsulate(posed);
    Frame(bounds);

    Bitmap picture = Graphics::Get().Capture();
    fmt::print("{}: {:.2f} x {:.2f} x {:.2f} as turned, {} triangles and {} draws with lawn and sky\n", names.front(),
               posed.Size().x, posed.Size().y, posed.Size().z, Graphics::Get().Stats().triangles,
               Graphics::Get().Stats().draws);
    // Must be gone before the next group is staged at the same place, and only after the
    // statistics have been read.
    DestroyImmediately(group);
    return picture;
}

SceneObject& Studio::Stage(const std::string& name, Transform& parent) {
    const bool isTemplate = ContentFiles::Get().Contains("templates/" + name + ".json");
    SceneObject& subject =
        isTemplate ? *Instantiate(RequireAsset<ObjectTemplate>(name), parent) : BuildModel(name, parent);
    // Repeated for each subject, as the names may be in what was just added. A name in both lists
    // ends up shown.
    SwitchNamed(options.hidden, false);
    SwitchNamed(options.shown, true);
    for (const std::string& state : options.states) subject.GetComponentInChildren<Animator>()->Play(state);
    return subject;
}

void Studio::Run(float seconds) {
    // At least one frame runs even for 0 seconds; half a second makes 30.
    for (int frame = 0; frame < std::max(RoundToInt(seconds / FrameSeconds), 1); ++frame)
        runtime.RunFrame(FrameSeconds);
}

void Studio::Frame(const Bounds& bounds) {
    const Quat rotation = FromEuler(options.pitch, 0, 0);
    // Turns the bounds into the camera's view, so that x and y are what the picture must hold and
    // z is the depth.
    const Vec3 seen = bounds.Transformed(Mat4(glm::mat4_cast(Inverse(rotation)))).Extents();
    // Divides by what the camera sees at distance 1: an extent of 2 with 0.5 seen there needs 2 *
    // 1.1 / 0.5 = 4.4. The larger of the two distances is used, as the smaller would cut off the
    // other direction.
    const Vec2 distances = Vec2(seen) * Margin / camera->HalfExtentsAt(1);
    const float distance = std::max(distances.x, distances.y) + seen.z / 2;
    camera->GetTransform().SetPositionAndRotation(bounds.Center() + rotation * Axis::Back * distance, rotation);
    camera->nearClipPlane = distance / 20;

    const Vec3 lawnSize(distance * 4, 0.01f, distance);
    // Centred just below the lowest point, or below 0 when the subject floats above it, so that
    // the lawn does not lift up to meet it.
    const Vec3 lawnCenter(bounds.Center().x, std::min(bounds.min.y, 0.0f) - lawnSize.y, bounds.Center().z);
    Scene::Find("/Lawn")->GetTransform().SetLocalPose(lawnCenter, Quat{}, lawnSize);
}
