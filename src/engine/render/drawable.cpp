/*
 * Gathers the enabled drawables of a hierarchy with their matrices, then sorts and draws them.
 * DrawScenes starts from the active roots, while SortingGroup::Draw runs the same Collect and
 * DrawSorted on its own subtree, so groups nest by recursion.
 */
#include "engine/render/drawable.h"

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"

namespace pinfall {
namespace {

struct Entry {
  Drawable* drawable;
  Affine matrix;
  std::size_t hierarchyOrder;
};

// `group` is the one whose members are being collected, if any.
void Collect(const SceneObject& object, const Affine& matrix, const Drawable* group,
             std::vector<Entry>& entries) {
  const std::size_t first = entries.size();
  // On its own object a group must not be claimed again, or its Draw would collect itself without
  // end. Claims count only once the loop has passed the group.
  bool mayClaim = !group || &group->Object() != &object;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    auto* drawable = dynamic_cast<Drawable*>(&object.ComponentAt(i));
    if (!drawable || !drawable->IsActiveAndEnabled()) continue;
    if (!drawable->ClaimsSubtree()) {
      entries.push_back({drawable, matrix, entries.size()});
    } else if (mayClaim) {
      // Drops what this object's earlier components added, since the claimant draws them. The
      // return below leaves out the later components and the children for the same reason.
      entries.resize(first);
      entries.push_back({drawable, matrix, entries.size()});
      for (Drawable* other : drawable->Disclaimed())
        entries.push_back({other, DrawMatrixOf(other->Object()), entries.size()});
      return;
    } else if (drawable == group) {
      // Of several claims on one object, each lies inside the one before it.
      mayClaim = true;
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.Child(i);
    if (!child.IsActive()) continue;
    // A drawMatrix replaces the whole product, parents included.
    Collect(child, child.drawMatrix ? *child.drawMatrix : matrix * child.LocalMatrix(), group, entries);
  }
}

void DrawSorted(std::vector<Entry>& entries, Painter& painter) {
  // The sort is not stable, so hierarchyOrder settles ties between equal layers and orders.
  std::ranges::sort(entries, {}, [](const Entry& entry) {
    return std::tuple(entry.drawable->sortingLayer, entry.drawable->sortingOrder, entry.hierarchyOrder);
  });
  for (const Entry& entry : entries) {
    // Undoes the transform, alpha and clips that one drawable sets before the next is drawn.
    const Painter::Scope scope(painter);
    painter.transform = entry.matrix;
    Guarded([&] { entry.drawable->Draw(painter); });
  }
}

}  // namespace

void SortingGroup::Draw(Painter& painter) {
  std::vector<Entry> entries;
  Collect(Object(), painter.transform, this, entries);
  DrawSorted(entries, painter);
}

Affine DrawMatrixOf(const SceneObject& object) {
  if (object.drawMatrix) return *object.drawMatrix;
  return object.Parent() ? DrawMatrixOf(*object.Parent()) * object.LocalMatrix() : object.LocalMatrix();
}

void DrawScenes(Painter& painter) {
  std::vector<Entry> entries;
  for (const SceneObject* root : Scenes::Roots()) {
    if (root->IsActive()) Collect(*root, DrawMatrixOf(*root), nullptr, entries);
  }
  DrawSorted(entries, painter);
}

}  // namespace pinfall
