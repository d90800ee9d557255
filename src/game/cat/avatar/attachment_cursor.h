#pragma once

namespace game::inline cat {

/// Pages through a long list of hats or glasses in groups of one size; only the last group may be shorter.
class AttachmentCursor {
public:
    AttachmentCursor(int totalCount, int groupSize, int index)
        : totalCount(totalCount), groupSize(groupSize), index(index) {}

    int AttachmentIndex() const { return index; }
    int GroupIndex() const { return index / groupSize; }
    int GroupCount() const { return (totalCount + groupSize - 1) / groupSize; }
    int IndexInGroup() const { return index % groupSize; }

    void SetCurrentIndex(int value) { index = value; }
    /// To the first item of the next group, or the last item of the previous one. Both wrap round.
    void NextGroup() { index = (GroupIndex() + 1) % GroupCount() * groupSize; }
    void PreviousGroup() { index = Before(index - IndexInGroup()); }
    /// One item on or back, wrapping round. Both return the new index.
    int Right() { return index = (index + 1) % totalCount; }
    int Left() { return index = Before(index); }

private:
    int Before(int item) const { return (item + totalCount - 1) % totalCount; }

    int totalCount;
    int groupSize;
    int index;
};

}
