#pragma once
// Through this a row of the drop-down selection list reports that it was tapped.
class SelectUIItem;

class iSelectUIItem {
public:
    virtual ~iSelectUIItem() = default;
    virtual void SetSelect(SelectUIItem* item) = 0;
};
