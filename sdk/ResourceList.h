#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// Resources of one kind (dialog layouts, menus) that the host's resource loader finds by id:
// those a module's resource data hands it, for as long as the registration lives. The one
// registered last is found first, so a registration made for a while (by a test or a host)
// stands in front of the data registered when its library was loaded.
template <typename Resource>
class ResourceList {
 public:
  void Add(const Resource* resource) { resources_.push_back(resource); }

  void Remove(const Resource* resource) {
    const auto it = std::find(resources_.rbegin(), resources_.rend(), resource);
    if (it != resources_.rend()) resources_.erase(std::next(it).base());
  }

  // The resource of that id registered last, or nullptr.
  const Resource* Find(int id) const {
    const auto it = std::find_if(resources_.rbegin(), resources_.rend(),
                                 [id](const Resource* resource) { return resource->id == id; });
    return it != resources_.rend() ? *it : nullptr;
  }

 private:
  std::vector<const Resource*> resources_;
};

// Makes a resource findable in the list that list() answers for the lifetime of this object.
// The resource must outlive it.
template <typename Resource, ResourceList<Resource>& (*list)()>
class ResourceRegistration {
 public:
  explicit ResourceRegistration(const Resource& resource) : resource_(&resource) {
    list().Add(resource_);
  }
  ~ResourceRegistration() { list().Remove(resource_); }
  ResourceRegistration(const ResourceRegistration&) = delete;
  ResourceRegistration& operator=(const ResourceRegistration&) = delete;

 private:
  const Resource* resource_;
};
