#pragma once

#include "display/scene.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

class Container;

/// A node of the display tree. The tree owns nothing: an item is a member of whoever made it, and
/// leaves the tree when it is destroyed.
class Item {
public:
    using Handler = std::function<void()>;
    using Visitor = std::function<void(const Item&, Drawing)>;

    double x = 0, y = 0;
    Point scale{1, 1};
    double rotation = 0; ///< Degrees, clockwise.
    Point pivot;         ///< What it turns and scales about, from its own origin.
    double alpha = 1;    ///< May leave 0..1; only drawing holds it to that range.
    bool visible = true;
    std::string name;

    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item() { detach(); }

    Container* parent() const { return parent_; }
    void detach();
    /// Whether it hangs from the root of a display.
    virtual bool onDisplay() const;

    void moveTo(Point position);
    /// Stretches what the item holds now. An empty container stays as it is.
    void setSize(Size size);
    /// Adds `step` to the opacity in exact hundredths, so that ten steps of 0.1 make 1.
    void fade(double step);

    /// Its box in its parent's coordinates; empty when it holds nothing.
    Rect bounds() const;

    /// An item has one handler: connecting again replaces it.
    void onTap(Handler handler);
    const std::shared_ptr<Handler>& tapHandler() const { return tapHandler_; }

    /// Visits, back to front, every picture and text that is not hidden.
    void visit(const Placement& outer, const Visitor& visitor) const;

protected:
    virtual Rect contentBox() const = 0;
    virtual void visitContent(Placement own, const Visitor& visitor) const = 0;

private:
    friend class Container;

    Matrix transform() const;

    Container* parent_ = nullptr;
    std::shared_ptr<Handler> tapHandler_;
};

class Container : public Item {
public:
    std::optional<Rect> crop; ///< In its own coordinates; nothing shows outside it.

    ~Container() override { clear(); }

    /// Puts `child` on top, taking it from wherever it was.
    void add(Item& child);
    void add(std::initializer_list<std::reference_wrapper<Item>> backToFront);
    void clear();

    const std::vector<Item*>& children() const { return children_; }
    Item* childNamed(std::string_view wanted) const;

protected:
    Rect contentBox() const override;
    void visitContent(Placement own, const Visitor& visitor) const override;

private:
    friend class Item;

    std::vector<Item*> children_;
};

} // namespace tavi
