# The tree model tests read the sample definitions the build writes.
if(TARGET test_plantdb AND TARGET modely_stromu_sample_data)
  add_dependencies(test_plantdb modely_stromu_sample_data)
endif()
